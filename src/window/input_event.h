// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

class QEvent;
class QObject;
class QWidget;

// Whether the event is the user's input (a mouse button, a key, the wheel, a context menu, a touch) to
// a widget of that window.
bool isInputTo(const QWidget &window, QObject *watched, const QEvent *event);
