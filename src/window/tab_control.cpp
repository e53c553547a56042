// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/tab_control.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

// Paints only the frame of the tab pane, clipped to the pane's own rectangle.
TabControl::TabControl(QWidget *parent) : QTabWidget(parent) {}

void TabControl::paintEvent(QPaintEvent *event)
{
    // Document mode draws no such frame, so QTabWidget's own painting is kept there.
    if (documentMode()) {
        QTabWidget::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    // The pane's place as QTabWidget lays it out.
    option.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    painter.setClipRect(option.rect);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}
