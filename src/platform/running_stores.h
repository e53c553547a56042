// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

namespace platform {

// A page store going on while this lives. The program's end waits for every store going on, so that a
// page being stored when the window closes is stored whole, and for nothing else: a read held up by a
// file system that stopped answering is not waited for. Whoever runs a store holds one around it, on
// any thread; holds may overlap. A hold must not wait for the window (a question to the user), since
// the window is gone when the end waits.
class RunningStore
{
public:
    RunningStore();
    ~RunningStore();
    RunningStore(const RunningStore &) = delete;
    RunningStore &operator=(const RunningStore &) = delete;
};

// Whether a page store is going on now.
bool storeRunning();

// Waits until no page store is going on.
void waitForRunningStores();

} // namespace platform
