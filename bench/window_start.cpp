// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The program's window from process start to shown and idle, started as main.cpp starts it (Qt's
// texts at the first idle moment included). With --folder=PATH the file list then shows that folder,
// and the process ends when that is done and the window is idle again: its peak memory is the
// window's with the folder listed. With --run as well, every file is then marked and the create button
// pressed, and the process ends once the page is stored and the list holds it: the time of the run,
// of the whole from the folder's read on, and the longest time the window's thread stood still
// meanwhile. --pause has a user's pause between the marking and the click, so that the run is timed
// alone, without the marks' painting; the whole is then not timed. --built waits, after the idle
// point, until the window has built all of itself.
#include "bench_folder.h"
#include "first_idle.h"
#include "user_pause.h"

#include "build_config.h"
#include "platform/gui/desktop_shell.h"
#include "platform/gui/qt_colour_dialog.h"
#include "platform/gui/qt_file_dialog.h"
#include "platform/gui/qt_message_boxes.h"
#include "platform/process_heap.h"
#include "platform/qt_translations.h"
#include "platform/system_clock.h"
#include "platform/system_drives.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"
#include "window/browsing/file_list.h"
#include "window/first_idle.h"
#include "window/form1.h"
#include "window/object_names.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Ticks on the window's thread and keeps the longest time between two ticks: a frame the window could
// not paint.
class Ticker
{
public:
    Ticker()
    {
        m_timer.setInterval(10);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_timer.start();
    }
    qint64 longestMs()
    {
        m_longest = std::max(m_longest, m_clock.elapsed() - m_last);
        return m_longest;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Calls then() once done() holds, asking again at each turn of the event loop.
void when(const std::function<bool()> &done, const std::function<void()> &then)
{
    auto *poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, done, then] {
        if (!done())
            return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start();
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    platform::shareHeaps();
    const BenchFolder bench = takeBenchArguments(argc, argv);
    bool run = false;
    bool pause = false;
    bool built = false;
    for (int i = 1; i < argc; ++i) {
        run = run || std::strcmp(argv[i], "--run") == 0;
        pause = pause || std::strcmp(argv[i], "--pause") == 0;
        built = built || std::strcmp(argv[i], "--built") == 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setDesktopFileName(QString::fromLatin1(build::appId));

    // The boxes and dialogs are shown over the window, which is made after them. A run tells its boxes
    // to scripted ones, which answer at once as a user would.
    std::unique_ptr<Form1> form;
    const platform::ParentWindow parent = [&form]() -> QWidget * { return form.get(); };
    platform::QtMessageBoxes qtBoxes(parent);
    FakeMessageBoxes scriptedBoxes;
    platform::DesktopShell desktopShell;
    FakeShell scriptedShell;
    platform::QtFileDialog fileDialog(parent);
    platform::QtColourDialog colourDialog(parent);
    platform::SystemClock clock;
    platform::MessageBoxes &boxes = run ? static_cast<platform::MessageBoxes &>(scriptedBoxes) : qtBoxes;
    platform::Shell &shell = run ? static_cast<platform::Shell &>(scriptedShell) : desktopShell;
    form = std::make_unique<Form1>(WindowServices{boxes, shell, fileDialog, colourDialog,
                                                  std::make_shared<platform::SystemDrives>(), clock},
                                   platform::SystemDrives::startFolder());
    Form1 &window = *form;
    window.show();
    atFirstIdle(window, [&app] { platform::installRussianQtTexts(app); });

    const QByteArray size = QByteArray::number(window.width()) + 'x' + QByteArray::number(window.height());
    const QByteArray extra = "size=" + size;
    if (bench.path.isEmpty()) {
        atFirstPaintAndIdle(window, [&] {
            if (!built)
                reportIdleAndExit(sinceStart, extra.constData());
            const qint64 idle = sinceStart.nsecsElapsed();
            // The window builds the rest of itself at its first idle moments.
            when(
                [&window] {
                    return window.findChild<QCheckBox *>(QLatin1String(objectName::backgroundImage));
                },
                [&, idle] {
                    std::printf("idle ns=%lld built_ns=%lld %s\n", static_cast<long long>(idle),
                                static_cast<long long>(sinceStart.nsecsElapsed()), extra.constData());
                    std::fflush(stdout);
                    std::_Exit(0);
                });
        });
        return app.exec();
    }

    auto *files = window.findChild<FileList *>(QLatin1String(objectName::fileList));
    if (!files)
        return 1;
    const int expected = int(graphicsFiles(bench.path).size());
    const QString page = QStringLiteral("index.html");
    QElapsedTimer sinceFill;
    Ticker ticker;
    qint64 filled = 0;
    qint64 runNs = 0;
    qint64 longestMs = 0;
    const auto report = [&](const QByteArray &figures) {
        atIdle([&, figures] {
            const QByteArray line = extra + " fill_ns=" + QByteArray::number(filled) +
                                    " items=" + QByteArray::number(files->model()->rowCount()) + figures;
            reportIdleAndExit(sinceStart, line.constData());
        });
    };
    // The run, from the button's click until the list holds the page again.
    const auto runPage = [&] {
        ticker.start();
        QElapsedTimer sinceClick;
        sinceClick.start();
        window.findChild<QAbstractButton *>(QLatin1String(objectName::createButton))->click();
        runNs = sinceClick.nsecsElapsed();
        // Stored when the button's run returns; current again once the list holds the page.
        when([&] { return files->holds(page); },
             [&] {
                 const qint64 cycle = sinceFill.nsecsElapsed();
                 longestMs = ticker.longestMs();
                 const bool stored = scriptedBoxes.boxes().size() == 1 &&
                                     scriptedBoxes.boxes().first().text == QStringLiteral("Документ готов!");
                 if (!stored) {
                     std::fprintf(stderr, "the run did not store the page\n");
                     std::_Exit(1);
                 }
                 const QByteArray whole = pause ? QByteArray() : " cycle_ns=" + QByteArray::number(cycle);
                 report(" run_ns=" + QByteArray::number(runNs) + whole +
                        " longest_ms=" + QByteArray::number(longestMs));
             });
    };
    atFirstPaintAndIdle(window, [&] {
        sinceFill.start();
        files->setFolder(bench.path);
        // The rows the view shows: FileList::count() would not wait for the read either.
        when([&] { return files->model()->rowCount() >= expected && files->followsFolder(); },
             [&] {
                 filled = sinceFill.nsecsElapsed();
                 if (!run) {
                     report(QByteArray());
                     return;
                 }
                 window.findChild<QAbstractButton *>(QLatin1String(objectName::selectAllButton))->click();
                 if (pause)
                     QTimer::singleShot(pauseBeforeRunMs, runPage);
                 else
                     runPage();
             });
    });
    return app.exec();
}
