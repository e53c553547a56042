// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/spare_threads.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace listing {

namespace {

// How long an idle thread waits for new work before it ends, as Qt's thread pool does.
constexpr std::chrono::seconds spareFor(30);
// The threads kept waiting at most: a run's text and store, and the lists' reads before it.
constexpr int mostSpare = 4;

class Threads
{
public:
    void run(std::function<void()> work)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            // Each waiting thread takes at most one piece of work, so one waits for every piece queued.
            if (m_waiting > m_queued.size()) {
                m_queued.push_back(std::move(work));
                m_arrived.notify_one();
                return;
            }
        }
        std::thread([this, work = std::move(work)]() mutable { serve(std::move(work)); }).detach();
    }

private:
    void serve(std::function<void()> work)
    {
        for (;;) {
            work();
            // What the work captured goes now, not when the next work comes.
            work = nullptr;
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_waiting >= size_t(mostSpare))
                return;
            ++m_waiting;
            const bool arrived = m_arrived.wait_for(lock, spareFor, [this] { return !m_queued.empty(); });
            --m_waiting;
            if (!arrived)
                return;
            work = std::move(m_queued.front());
            m_queued.pop_front();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<std::function<void()>> m_queued;
    size_t m_waiting = 0; // threads waiting for work, some of it queued for them already
};

} // namespace

void SpareThreads::run(std::function<void()> work)
{
    // Never destroyed: threads still wait on it while the process ends.
    static Threads *const threads = new Threads;
    threads->run(std::move(work));
}

} // namespace listing
