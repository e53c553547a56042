// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <functional>

namespace listing {

// Runs work on a thread of its own: a spare thread that earlier work left, or else a new one, so work
// never waits for other work. A thread whose work has ended stays spare for a while before it ends, so
// that the next piece of work (a folder's read, a run's text and its store) starts without the system
// making a thread first, which takes longer than waking one that waits. The work must not hold what it
// captured beyond its own run: it is dropped as soon as it returns.
class SpareThreads
{
public:
    static void run(std::function<void()> work);
};

} // namespace listing
