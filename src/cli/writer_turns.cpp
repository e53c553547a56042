// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/writer_turns.h"

void WriterTurns::begin()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    ++m_working;
}

void WriterTurns::end()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    --m_working;
    ++m_foldersEnded;
    m_ended.notify_all();
}

bool WriterTurns::waitForAnother()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Others at work that do not wait themselves: the last of them fails instead of waiting, ends its
    // folder and so wakes the rest.
    if (m_working - m_waiting - 1 <= 0)
        return false;
    ++m_waiting;
    const std::uint64_t seen = m_foldersEnded;
    m_ended.wait(lock, [this, seen] { return m_foldersEnded != seen; });
    --m_waiting;
    return true;
}
