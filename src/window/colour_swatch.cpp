// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/colour_swatch.h"

#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Only the low 24 bits are kept, here and in setColour(), so that its comparison sees nothing but
// the colour.
ColourSwatch::ColourSwatch(quint32 colour, QWidget *parent) : QFrame(parent), m_colour(colour & 0xFFFFFF)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ColourSwatch::setColour(quint32 colour)
{
    colour &= 0xFFFFFF;
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before QFrame::paintEvent() opens another on the same
        // widget to draw the frame.
        QPainter painter(this);
        // Red is the low byte: 0x0080FF is painted as red 255, green 128, blue 0.
        painter.fillRect(contentsRect(), QColor(int(m_colour & 0xFF), int((m_colour >> 8) & 0xFF),
                                                int((m_colour >> 16) & 0xFF)));
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width
            // and height, hence the -1.
            painter.drawRect(contentsRect().adjusted(0, 0, -1, -1));
        }
    }
    QFrame::paintEvent(event);
}

void ColourSwatch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QFrame::mousePressEvent(event);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // Read before it is cleared: a click needs a left press that began here and a release still
    // inside, so dragging off the box cancels it.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (event->button() == Qt::LeftButton && wasPressed && rect().contains(event->position().toPoint())) {
        emit clicked();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void ColourSwatch::keyPressEvent(QKeyEvent *event)
{
    // Key_Enter is the one on the keypad.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}
