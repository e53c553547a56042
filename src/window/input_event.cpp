// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/input_event.h"

#include <QEvent>
#include <QWidget>

// Serves application-wide event filters: a listed input type counts when its receiver sits in the
// given top-level window, and other types, mouse moves among them, give false.
bool isInputTo(const QWidget &window, QObject *watched, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto *widget = qobject_cast<QWidget *>(watched);
        // A dialog is its own window(), so input to one opened over this window does not match; a
        // watched object that is no widget casts to null.
        return widget && widget->window() == &window;
    }
    default:
        return false;
    }
}
