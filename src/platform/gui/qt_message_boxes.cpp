// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/gui/qt_message_boxes.h"

#include <QMessageBox>

namespace platform {

namespace {

// A box whose texts are plain text: a name or a path never turns into markup that loads a picture
// or a pipe, and line breaks stay line breaks.
int showBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

void QtMessageBoxes::warning(const QString &title, const QString &text)
{
    showBox(parent(), QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessageBoxes::information(const QString &title, const QString &text)
{
    showBox(parent(), QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBoxes::question(const QString &title, const QString &text)
{
    return showBox(parent(), QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No) == QMessageBox::Yes;
}

} // namespace platform
