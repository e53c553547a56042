// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/link_label.h"

#include <QMouseEvent>

// Shows text as a link and emits clicked() for a left press followed by a left release inside the
// label, with m_pressed carrying the press between the two handlers.
LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // Only the underline is set here; family and size stay those of the window.
    QFont underlined;
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
    setPalette(blue);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Read before the reset, since a release of whichever button ends the press: left down, right
    // down, right up, left up emits nothing.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (event->button() == Qt::LeftButton && wasPressed && rect().contains(event->position().toPoint())) {
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
