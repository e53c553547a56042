// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// Where calls on other threads wait while the gate is shut, as on a file system that stopped
// answering; opening it lets them all go on. Counts the calls waiting and those let through.
class Gate
{
public:
    explicit Gate(bool shut = false) : m_shut(shut) {}

    void shut()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_shut = true;
    }
    void open()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_shut = false;
        m_changed.notify_all();
    }

    // Waits while the gate is shut.
    void pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_waiting;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_shut; });
        --m_waiting;
        ++m_passed;
        m_changed.notify_all();
    }

    int waiting() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_waiting;
    }
    int passed() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_passed;
    }

    // Waits up to msecs until at least count calls wait at the gate.
    bool waitForWaiting(int count, int msecs = 5000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(msecs), [&] { return m_waiting >= count; });
    }
    // Waits up to msecs until no call waits at the gate any more.
    bool waitUntilEmpty(int msecs = 5000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(msecs), [&] { return m_waiting == 0; });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_shut;
    int m_waiting = 0;
    int m_passed = 0;
};
