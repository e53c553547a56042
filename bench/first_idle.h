#pragma once

#include <QElapsedTimer>

#include <functional>

// Calls then() the first time the event loop has nothing left to do and is about to wait: every
// posted event, layout and paint of the window shown so far is done.
void atFirstIdle(std::function<void()> then);

// Prints "idle ms=..." (since the clock started) and ends the process at once, so the measured run
// ends at the idle point and not after the teardown.
[[noreturn]] void reportIdleAndExit(const QElapsedTimer &sinceStart, const char *extra = "");
