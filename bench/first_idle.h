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

// Prints "idle ns=..." (since the clock started) and "idle_at_ns=..." (the moment itself, on the system's
// monotonic clock, which the wrapper orvanta_peak_memory starts its program by) and ends the process at
// once. A start is timed from the process's start to that moment: the system's teardown of the
// process after it (its memory, its threads, the watches it holds) is no part of the start.
[[noreturn]] void reportIdleAndExit(const QElapsedTimer &sinceStart, const char *extra = "");
