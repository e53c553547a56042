#include "platform/gui/qt_message_boxes.h"

#include <QMessageBox>

namespace platform {

void QtMessageBoxes::warning(const QString &title, const QString &text)
{
    QMessageBox::warning(parent(), title, text, QMessageBox::Ok);
}

void QtMessageBoxes::information(const QString &title, const QString &text)
{
    QMessageBox::information(parent(), title, text, QMessageBox::Ok);
}

} // namespace platform
