#include "platform/gui/desktop_shell.h"
#include "platform/gui/qt_colour_dialog.h"
#include "platform/gui/qt_file_dialog.h"
#include "platform/gui/qt_message_boxes.h"
#include "platform/qt_translations.h"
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
    platform::SystemDrives drives;
    Form1 window({messageBoxes, shell, fileDialog, colourDialog, drives});
    messageBoxes.setParent(&window);
    fileDialog.setParent(&window);
    colourDialog.setParent(&window);
    window.show();
    return app.exec();
}
