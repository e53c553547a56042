// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The record of stores in progress and the signal handling that reads it, in one source since the
// handler reads the record. Everything the handler touches is a lock-free atomic or a plain field
// published through one, and it calls only unlinkat and _exit, so it is safe in a signal handler.
#include "platform/store_in_progress.h"

#include "platform/process_signals.h"

#include <QFile>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// More than the stores that orvanta-page runs at once; a store beyond them is not recorded.
constexpr int recordSlots = 64;
// Longer than any temporary name of ours.
constexpr int nameBytes = 32;
constexpr int inPlaceSlot = -1;
constexpr int notRecorded = -2;

enum SlotState : int
{
    Free,
    Filling,
    Held,
    Removing // the handler is removing it: the process is ending
};

struct Slot
{
    std::atomic<int> state{Free};
    int folder = -1;
    char name[nameBytes] = {};
};

Slot records[recordSlots];

// The writes in place going on, and the ending bit: once it is set, the process is ending.
constexpr unsigned endingBit = 1u << 31;
std::atomic<unsigned> inPlaceWrites{0};
// The signal that the last write in place ends the process with, once it is done.
std::atomic<int> pendingSignal{0};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free);

// The process is ending and will not come back here: this thread waits for the end.
[[noreturn]] void waitForTheEnd()
{
    for (;;)
        ::pause();
}

// Removes every recorded temporary file and ends the process. Only the one that set the ending bit
// comes here.
[[noreturn]] void endProcess(int signal)
{
    for (Slot &slot : records) {
        int held = Held;
        if (slot.state.compare_exchange_strong(held, Removing))
            ::unlinkat(slot.folder, slot.name, 0);
    }
    ::_exit(128 + signal);
}

bool claimEnding()
{
    unsigned idle = 0;
    return inPlaceWrites.compare_exchange_strong(idle, endingBit);
}

void onInterruption(int signal)
{
    int none = 0;
    pendingSignal.compare_exchange_strong(none, signal);
    // With a write in place going on, the last one to end ends the process.
    if (claimEnding())
        endProcess(pendingSignal.load());
}

} // namespace

StoreInProgress::StoreInProgress(int folder, const QString &temporary) : m_slot(notRecorded)
{
    const QByteArray name = QFile::encodeName(temporary);
    if (name.size() >= nameBytes)
        return;
    for (int i = 0; i < recordSlots; ++i) {
        int free = Free;
        if (!records[i].state.compare_exchange_strong(free, Filling))
            continue;
        records[i].folder = folder;
        std::memcpy(records[i].name, name.constData(), size_t(name.size()) + 1);
        records[i].state.store(Held);
        m_slot = i;
        break;
    }
    // An interruption that came meanwhile may have passed this record by: the file goes here then.
    if (inPlaceWrites.load() & endingBit) {
        ::unlinkat(folder, name.constData(), 0);
        waitForTheEnd();
    }
}

StoreInProgress::StoreInProgress() : m_slot(inPlaceSlot)
{
    unsigned writes = inPlaceWrites.load();
    do {
        if (writes & endingBit)
            waitForTheEnd();
    } while (!inPlaceWrites.compare_exchange_weak(writes, writes + 1));
}

StoreInProgress::~StoreInProgress()
{
    if (m_slot == inPlaceSlot) {
        const unsigned left = inPlaceWrites.fetch_sub(1) - 1;
        if (left == 0 && pendingSignal.load() != 0 && claimEnding())
            endProcess(pendingSignal.load());
        return;
    }
    if (m_slot == notRecorded)
        return;
    int held = Held;
    if (!records[m_slot].state.compare_exchange_strong(held, Free))
        waitForTheEnd(); // the handler is removing it and ends the process
}

void ignoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void removeTemporariesOnInterruption()
{
    struct sigaction action = {};
    action.sa_handler = onInterruption;
    action.sa_flags = SA_RESTART;
    ::sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaddset(&action.sa_mask, signal);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace platform
