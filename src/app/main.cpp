#include "platform/gui/desktop_shell.h"
#include "platform/gui/qt_colour_dialog.h"
#include "platform/gui/qt_file_dialog.h"
#include "platform/gui/qt_message_boxes.h"
#include "platform/qt_translations.h"
#include "platform/system_clock.h"
#include "platform/system_drives.h"
#include "window/form1.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setDesktopFileName(QStringLiteral("orvanta"));
    platform::installRussianQtTexts(app);

    // The boxes and dialogs are shown over the window, which is made after them.
    std::unique_ptr<Form1> form;
    const platform::ParentWindow parent = [&form]() -> QWidget * { return form.get(); };
    platform::QtMessageBoxes messageBoxes(parent);
    platform::DesktopShell shell;
    platform::QtFileDialog fileDialog(parent);
    platform::QtColourDialog colourDialog(parent);
    platform::SystemDrives drives;
    platform::SystemClock clock;
    form =
        std::make_unique<Form1>(WindowServices{messageBoxes, shell, fileDialog, colourDialog, drives, clock});
    Form1 &window = *form;
    window.show();
    const int status = app.exec();
    form.reset();
    return status;
}
