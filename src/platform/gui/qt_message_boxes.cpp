#include "platform/gui/qt_message_boxes.h"

#include <QMessageBox>

namespace platform {

namespace {

// Plain text: the texts name folders and files, and a name that looks like markup is shown as it is.
void show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void QtMessageBoxes::warning(const QString &title, const QString &text)
{
    show(parent(), QMessageBox::Warning, title, text);
}

void QtMessageBoxes::information(const QString &title, const QString &text)
{
    show(parent(), QMessageBox::Information, title, text);
}

} // namespace platform
