// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The program's window from process start to shown and idle, built as the program builds it. With
// --folder=PATH the file list then shows that folder, and the process ends when that is done and the
// window is idle again: its peak memory is the window's with the folder listed.
#include "bench_folder.h"
#include "first_idle.h"

#include "platform/gui/desktop_shell.h"
#include "platform/gui/qt_colour_dialog.h"
#include "platform/gui/qt_file_dialog.h"
#include "platform/gui/qt_message_boxes.h"
#include "platform/system_clock.h"
#include "platform/system_drives.h"
#include "window/browsing/file_list.h"
#include "window/form1.h"
#include "window/object_names.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    const BenchFolder bench = takeBenchArguments(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setDesktopFileName(QStringLiteral("orvanta"));

    // The boxes and dialogs are shown over the window, which is made after them.
    std::unique_ptr<Form1> form;
    const platform::ParentWindow parent = [&form]() -> QWidget * { return form.get(); };
    platform::QtMessageBoxes messageBoxes(parent);
    platform::DesktopShell shell;
    platform::QtFileDialog fileDialog(parent);
    platform::QtColourDialog colourDialog(parent);
    platform::SystemClock clock;
    form = std::make_unique<Form1>(WindowServices{messageBoxes, shell, fileDialog, colourDialog,
                                                  std::make_shared<platform::SystemDrives>(), clock});
    Form1 &window = *form;
    window.show();

    const QByteArray size = QByteArray::number(window.width()) + 'x' + QByteArray::number(window.height());
    const QByteArray extra = "size=" + size;
    if (bench.path.isEmpty()) {
        atFirstPaintAndIdle(window, [&] { reportIdleAndExit(sinceStart, extra.constData()); });
        return app.exec();
    }

    FileList *files = window.findChild<FileList *>(QLatin1String(objectName::fileList));
    if (!files)
        return 1;
    const int expected = int(graphicsFiles(bench.path).size());
    QElapsedTimer sinceFill;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The rows the view shows; FileList::count() would wait for the read instead.
        if (files->model()->rowCount() < expected)
            return;
        poll.stop();
        atIdle([&] {
            const QByteArray filled = extra + " fill_ns=" + QByteArray::number(sinceFill.nsecsElapsed()) +
                                      " items=" + QByteArray::number(files->model()->rowCount());
            reportIdleAndExit(sinceStart, filled.constData());
        });
    });
    atFirstPaintAndIdle(window, [&] {
        sinceFill.start();
        files->setFolder(bench.path);
        poll.start();
    });
    return app.exec();
}
