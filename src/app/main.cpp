// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "app/command_line.h"
#include "app/console_output.h"
#include "app/program_end.h"
#include "app/start_folder.h"
#include "build_config.h"
#include "listing/background_work.h"
#include "platform/exit_code.h"
#include "platform/gui/desktop_shell.h"
#include "platform/gui/qt_colour_dialog.h"
#include "platform/gui/qt_file_dialog.h"
#include "platform/gui/qt_message_boxes.h"
#include "platform/process_heap.h"
#include "platform/process_signals.h"
#include "platform/program_arguments.h"
#include "platform/qt_translations.h"
#include "platform/system_clock.h"
#include "platform/system_drives.h"
#include "window/first_idle.h"
#include "window/form1.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    platform::shareHeaps();
    platform::ignoreFileSizeLimitSignal();
    // QApplication needs a display, so --help and --version are answered before it exists. Qt's own
    // options (-platform and the like) are only known to QApplication, which takes them out.
    const app::CommandLine early(argc, argv);
    if (early.helpAsked() || early.versionAsked()) {
        const QString startFolder = QDir::toNativeSeparators(platform::SystemDrives::startFolder());
        printToConsole(stdout, early.helpAsked() ? app::CommandLine::helpText(startFolder)
                                                 : app::CommandLine::versionText());
        return 0;
    }

    QApplication app(argc, argv);
    const app::CommandLine commandLine(platform::argumentsAsGiven(argc, argv));
    if (!commandLine.error().isEmpty()) {
        printToConsole(stderr,
                       QStringLiteral("orvanta: %1\nСправка: orvanta --help\n").arg(commandLine.error()));
        return platform::usageErrorExitCode;
    }
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setDesktopFileName(QString::fromLatin1(build::appId));

    const StartFolder start = startFolder(commandLine.folder(), platform::SystemDrives::startFolder());
    // The boxes and dialogs are shown over the window, which is made after them.
    std::unique_ptr<Form1> form;
    const platform::ParentWindow parent = [&form]() -> QWidget * { return form.get(); };
    platform::QtMessageBoxes messageBoxes(parent);
    platform::DesktopShell shell;
    platform::QtFileDialog fileDialog(parent);
    platform::QtColourDialog colourDialog(parent);
    platform::SystemClock clock;
    form = std::make_unique<Form1>(WindowServices{messageBoxes, shell, fileDialog, colourDialog,
                                                  std::make_shared<platform::SystemDrives>(), clock},
                                   start.path);
    Form1 &window = *form;
    window.show();
    const auto warn = [&messageBoxes](const QString &warning) {
        if (!warning.isEmpty())
            messageBoxes.warning(QString::fromLatin1(build::programTitle), warning);
    };
    // Whether FOLDER is there is asked on a thread of its own: on a file system that stopped answering
    // the window is there at once, its lists reading, and the warning comes when the system answers.
    listing::BackgroundWork<QString> startCheck(window, warn);
    // Qt's own texts are first needed by a box or a dialog, never by the window's first picture; the
    // warning's box is the first that may need them.
    atFirstIdle(window, [&app, &warn, &start, &startCheck, &commandLine] {
        platform::installRussianQtTexts(app);
        if (!start.warning.isEmpty())
            warn(start.warning);
        else if (!commandLine.folder().isEmpty())
            startCheck.start(
                [path = start.path](const std::atomic_bool &) { return startFolderWarning(path); });
    });
    endProgram(app.exec());
}
