// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/browsing/list_base.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPaintEvent>

ListBase::ListBase(QAbstractScrollArea &list) : QObject(list.viewport()), m_viewport(*list.viewport())
{
    // From here on the viewport's background comes only from eventFilter().
    m_viewport.setAutoFillBackground(false);
    m_viewport.installEventFilter(this);
}

bool ListBase::eventFilter(QObject *watched, QEvent *event)
{
    // Before the list's own paint event, as Qt's fill would be.
    if (watched == &m_viewport && event->type() == QEvent::Paint) {
        // Lives only in this block, so it has ended before the list opens its own painter on the
        // viewport.
        QPainter painter(&m_viewport);
        painter.fillRect(static_cast<QPaintEvent *>(event)->rect(),
                         m_viewport.palette().brush(m_viewport.backgroundRole()));
    }
    // The event must go on, or the items would not be painted.
    return false;
}
