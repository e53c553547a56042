// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/window_run_host.h"

#include "window/browsing/file_list.h"

#include <QApplication>
#include <QCheckBox>

// Passes a run's requests straight on to the check box and the file list, and keeps one piece of
// state, whether the busy pointer is up. The five objects are held by reference and not owned, so
// they must outlive the host.
WindowRunHost::WindowRunHost(QCheckBox &backgroundImage, FileList &files, platform::MessageBoxes &boxes,
                             platform::Shell &shell, platform::Clock &clock)
    : m_backgroundImage(backgroundImage), m_files(files), m_boxes(boxes), m_shell(shell), m_clock(clock)
{
}

WindowRunHost::~WindowRunHost()
{
    setBusyPointer(false);
}

void WindowRunHost::setBusyPointer(bool busy)
{
    // Qt stacks override cursors: two pushes and one restore would leave the wait cursor showing.
    // This also makes the destructor's call harmless when none is set.
    if (busy == m_busy)
        return;
    m_busy = busy;
    // An override, so the links and swatches with a cursor of their own show the busy pointer as well.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void WindowRunHost::uncheckBackgroundImage()
{
    m_backgroundImage.setChecked(false);
}

void WindowRunHost::setListPattern(const QString &pattern)
{
    m_files.setPattern(pattern);
}

QString WindowRunHost::listPattern() const
{
    return m_files.pattern();
}

QString WindowRunHost::listFolder() const
{
    return m_files.folder();
}

QStringList WindowRunHost::markedItems() const
{
    return m_files.markedItems();
}

void WindowRunHost::refreshList()
{
    m_files.refresh();
}
