#include "platform/gui/desktop_shell.h"
#include "platform/gui/qt_colour_dialog.h"
#include "platform/gui/qt_file_dialog.h"
#include "platform/gui/qt_message_boxes.h"
#include "platform/gui/qt_translations.h"
#include "platform/system_drives.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setDesktopFileName(QStringLiteral("orvanta"));
    platform::installRussianQtTexts(app);

    platform::QtMessageBoxes messageBoxes;
    platform::DesktopShell shell;
    platform::QtFileDialog fileDialog;
    platform::QtColourDialog colourDialog;
    Form1 window({messageBoxes, shell, fileDialog, colourDialog, std::make_shared<platform::SystemDrives>()});
    messageBoxes.setParent(&window);
    fileDialog.setParent(&window);
    colourDialog.setParent(&window);
    window.show();
    // A read still held up by a file system that stopped answering runs on a detached thread that
    // only reads: leaving main ends the process and that thread with it, without waiting for it.
    return app.exec();
}
