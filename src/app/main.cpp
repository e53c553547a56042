#include "app/command_line.h"
#include "app/start_folder.h"
#include "build_config.h"
#include "page/generate_page.h"
#include "platform/gui/desktop_shell.h"
#include "platform/gui/qt_colour_dialog.h"
#include "platform/gui/qt_file_dialog.h"
#include "platform/gui/qt_message_boxes.h"
#include "platform/gui/qt_translations.h"
#include "platform/system_drives.h"
#include "window/form1.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

namespace {

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char *argv[])
{
    // QApplication needs a display, so --help and --version are answered before it exists. Qt's own
    // options (-platform and the like) are only known to QApplication, which takes them out.
    const CommandLine early(argc, argv);
    if (early.helpAsked() || early.versionAsked()) {
        print(stdout, early.helpAsked() ? CommandLine::helpText() : CommandLine::versionText());
        return 0;
    }

    QApplication app(argc, argv);
    const CommandLine commandLine(QApplication::arguments());
    if (!commandLine.error().isEmpty()) {
        print(stderr, QStringLiteral("orvanta: %1\nСправка: orvanta --help\n").arg(commandLine.error()));
        return CommandLine::usageExitCode;
    }
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setDesktopFileName(QString::fromLatin1(build::appId));
    platform::installRussianQtTexts(app);

    const StartFolder start = startFolder(commandLine.folder(), QDir::rootPath());
    platform::QtMessageBoxes messageBoxes;
    platform::DesktopShell shell;
    platform::QtFileDialog fileDialog;
    platform::QtColourDialog colourDialog;
    platform::SystemDrives drives;
    Form1 window({messageBoxes, shell, fileDialog, colourDialog, drives}, start.path);
    messageBoxes.setParent(&window);
    fileDialog.setParent(&window);
    colourDialog.setParent(&window);
    window.show();
    if (!start.warning.isEmpty()) {
        QTimer::singleShot(0, &window, [&messageBoxes, &start] {
            messageBoxes.warning(QString::fromLatin1(programTitle), start.warning);
        });
    }
    return app.exec();
}
