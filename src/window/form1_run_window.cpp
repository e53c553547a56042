// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/form1_run_window.h"

#include "platform/atomic_page_file.h"
#include "run/listed_names.h"
#include "window/browsing/file_list.h"
#include "window/input_event.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>

namespace {

// Drops the clicks, keys and wheel turns meant for one window while a run waits for the file system,
// so that the window takes no input then, as it never did during a run; everything else, painting and
// closing among it, goes on.
class InputBlock : public QObject
{
public:
    explicit InputBlock(QWidget &window) : m_window(window) { qApp->installEventFilter(this); }
    ~InputBlock() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return isInputTo(m_window, watched, event); }

private:
    QWidget &m_window;
};

} // namespace

Form1RunWindow::Form1RunWindow(QWidget &window, QCheckBox &backgroundImage, FileList &files)
    : m_window(window), m_backgroundImage(backgroundImage), m_files(files)
{
}

Form1RunWindow::~Form1RunWindow()
{
    setBusyPointer(false);
}

void Form1RunWindow::setBusyPointer(bool busy)
{
    if (busy == bool(m_inputBlock))
        return;
    // An override, so the links and swatches with a cursor of their own show the busy pointer as well.
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_inputBlock = std::make_unique<InputBlock>(m_window);
    } else {
        m_inputBlock.reset();
        QApplication::restoreOverrideCursor();
    }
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
    run::ListedFiles listed;
    listed.folder = m_files.folder();
    listed.pattern = m_files.pattern();
    listed.marked = run::listedNames(m_files.names(), m_files.markedIndexes());
    listed.followsFolder = m_files.followsFolder();
    if (listed.followsFolder) {
        listed.gone = m_files.goneMarked();
        listed.leftoverCandidates = m_files.namesStartingWith(QLatin1String(platform::temporaryPrefix));
    }
    return listed;
}

void Form1RunWindow::refreshList()
{
    m_files.refresh();
}
