// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/running_stores.h"

#include <condition_variable>
#include <mutex>

namespace platform {

namespace {

// Guards stores, which counts the RunningStore objects now alive.
std::mutex storesMutex;
std::condition_variable storeEnded;
int stores = 0;

} // namespace

RunningStore::RunningStore()
{
    const std::lock_guard<std::mutex> lock(storesMutex);
    ++stores;
}

RunningStore::~RunningStore()
{
    // Counting down under the mutex keeps a waiter from missing the wake-up between its test and
    // its sleep.
    const std::lock_guard<std::mutex> lock(storesMutex);
    if (--stores == 0)
        storeEnded.notify_all();
}

// The answer may be out of date once the lock is released.
bool storeRunning()
{
    const std::lock_guard<std::mutex> lock(storesMutex);
    return stores > 0;
}

void waitForRunningStores()
{
    std::unique_lock<std::mutex> lock(storesMutex);
    // Returns at once when the count is 0; the condition also covers spurious wake-ups.
    storeEnded.wait(lock, [] { return stores == 0; });
}

} // namespace platform
