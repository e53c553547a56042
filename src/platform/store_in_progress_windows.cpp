// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The record of stores in progress and the console's control handler that reads it, in one source since
// the handler reads the record. Windows runs the handler on a thread of its own, so it may take a lock
// and wait.
#include "platform/store_in_progress.h"

#include "platform/file_kind_windows.h"
#include "platform/process_signals.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <windows.h>

namespace platform {

namespace {

constexpr int inPlaceSlot = -1;

struct Record
{
    std::mutex lock;
    std::condition_variable inPlaceEnded;
    std::map<int, std::wstring> temporaries;
    int nextSlot = 0;
    int inPlaceWrites = 0;
};

Record &record()
{
    static Record *const shared = new Record; // never destroyed: the handler may run while the process ends
    return *shared;
}

BOOL WINAPI onControl(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    Record &shared = record();
    std::unique_lock<std::mutex> held(shared.lock);
    shared.inPlaceEnded.wait(held, [&] { return shared.inPlaceWrites == 0; });
    // The files are open: each goes when its store's handle is closed, at the latest as the process ends.
    for (const auto &temporary : shared.temporaries)
        DeleteFileW(temporary.second.c_str());
    // The system's own handling ends the process, with the lock held so that no store starts again.
    static_cast<void>(held.release());
    return FALSE;
}

} // namespace

StoreInProgress::StoreInProgress(int, const QString &temporary)
{
    Record &shared = record();
    const std::lock_guard<std::mutex> held(shared.lock);
    m_slot = shared.nextSlot;
    shared.nextSlot = (shared.nextSlot + 1) & 0x7fffffff;
    shared.temporaries.emplace(m_slot, widePath(temporary));
}

StoreInProgress::StoreInProgress() : m_slot(inPlaceSlot)
{
    Record &shared = record();
    const std::lock_guard<std::mutex> held(shared.lock);
    ++shared.inPlaceWrites;
}

StoreInProgress::~StoreInProgress()
{
    Record &shared = record();
    const std::lock_guard<std::mutex> held(shared.lock);
    if (m_slot == inPlaceSlot) {
        if (--shared.inPlaceWrites == 0)
            shared.inPlaceEnded.notify_all();
        return;
    }
    shared.temporaries.erase(m_slot);
}

void ignoreFileSizeLimitSignal()
{
    // Windows has no such signal: a write past a limit fails as any other.
}

void removeTemporariesOnInterruption()
{
    SetConsoleCtrlHandler(onControl, TRUE);
}

} // namespace platform
