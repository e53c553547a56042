// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/etched_line.h"

#include "window/twips.h"

#include <QPainter>

EtchedLine::EtchedLine(QPalette::ColorRole role, QWidget *parent) : QWidget(parent), m_role(role)
{
    // Clicks on the line go to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EtchedLine::placeRule(QWidget *parent, const char *darkName, const char *lightName, int leftTwips,
                           int rightTwips, int topTwips)
{
    const int left = pixelsFromTwips(leftTwips);
    // Taken from the two converted edges rather than from a converted length, so the right end
    // falls where that position falls for other controls. From 2880 to 5640 at 15 twips a pixel is
    // 192 to 376, a width of 184.
    const int width = pixelsFromTwips(rightTwips) - left;
    auto *dark = new EtchedLine(QPalette::Dark, parent);
    dark->setObjectName(QString::fromLatin1(darkName));
    dark->setGeometry(left, pixelsFromTwips(topTwips), width, 1);
    auto *light = new EtchedLine(QPalette::Light, parent);
    light->setObjectName(QString::fromLatin1(lightName));
    light->setGeometry(left, pixelsFromTwips(topTwips) + 1, width, 1);
}

void EtchedLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The colour is looked up at each paint, so a changed palette shows without further work.
    painter.fillRect(rect(), palette().color(m_role));
}
