// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <functional>

class QWidget;

// Calls then() once the window has been painted for the first time and the event loop has nothing left
// to do, so that work the first picture does not need waits until the window shows. A window that is
// not shown by then (as in tests) gets it at the first idle moment after this call instead.
void atFirstIdle(QWidget &window, std::function<void()> then);
