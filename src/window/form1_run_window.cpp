// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/form1_run_window.h"

#include "window/browsing/file_list.h"

#include <QApplication>
#include <QCheckBox>

Form1RunWindow::Form1RunWindow(QCheckBox &backgroundImage, FileList &files)
    : m_backgroundImage(backgroundImage), m_files(files)
{
}

Form1RunWindow::~Form1RunWindow()
{
    setBusyPointer(false);
}

void Form1RunWindow::setBusyPointer(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    // An override, so the links and swatches with a cursor of their own show the busy pointer as well.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Form1RunWindow::uncheckBackgroundImage()
{
    m_backgroundImage.setChecked(false);
}

void Form1RunWindow::setListPattern(const QString &pattern)
{
    m_files.setPattern(pattern);
}

run::ListedFiles Form1RunWindow::listedFiles() const
{
    return {m_files.folder(), m_files.pattern(), m_files.markedItems()};
}

void Form1RunWindow::refreshList()
{
    m_files.refresh();
}
