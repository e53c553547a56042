// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QElapsedTimer>

#include <functional>

class QWidget;

// Calls then() once the widget has been painted for the first time and the event loop has then run
// out of work: the moment it would wait for new events, with no timer due.
void atFirstPaintAndIdle(QWidget &widget, std::function<void()> then);

// Calls then() the next time the event loop has run out of work.
void atIdle(std::function<void()> then);

// Prints "idle ns=..." (since the clock started) and ends the process at once, so the measured run
// ends at the idle point and not after the teardown.
[[noreturn]] void reportIdleAndExit(const QElapsedTimer &sinceStart, const char *extra = "");
