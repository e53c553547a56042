// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/spare_threads.h"
#include "listing/work_ended.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace listing {

// One piece of work at a time on a thread of its own, whose result is handed to done on the owner's
// thread through its event loop. The work may block for as long as a file system that stopped
// answering does, so nothing on the owner's thread ever waits for it: starting other work, abandon()
// and the end of this object drop the work running. Its thread then goes on alone until the system
// answers, drops the result and ends. It holds only its own state and what the work captured, never
// the owner, so it may outlive both; one still stuck when the process ends is ended with it, and
// since such work only reads, nothing is lost.
//
// The owner is the QObject whose thread gets the results.
template <typename Result> class BackgroundWork
{
public:
    // Runs on a thread of its own; stop becomes true once nobody wants the result any more.
    using Work = std::function<Result(const std::atomic_bool &stop)>;
    using Done = std::function<void(Result)>;

    BackgroundWork(QObject &owner, Done done) : m_done(std::move(done))
    {
        // Queued: the signal comes from the worker's thread and is handled on the owner's.
        QObject::connect(
            &m_ended, &WorkEnded::ended, &m_ended, [this] { deliver(m_job); }, Qt::QueuedConnection);
        m_ended.moveToThread(owner.thread());
    }
    ~BackgroundWork() { abandon(); }
    BackgroundWork(const BackgroundWork &) = delete;
    BackgroundWork &operator=(const BackgroundWork &) = delete;

    // Drops the work running, if any, and starts this one; while held, it waits for release().
    void start(Work work)
    {
        abandon();
        auto job = std::make_shared<Job>();
        job->ended = &m_ended;
        m_job = job;
        if (m_held)
            m_heldWork = std::move(work);
        else
            launch(job, std::move(work));
    }

    // Work started from now on waits until release() before its thread is started; it counts as
    // running meanwhile.
    void hold() { m_held = true; }
    // Starts the thread of the work that waits, if any; work started from now on starts at once.
    void release()
    {
        m_held = false;
        launchHeld();
    }

    // Drops the work running: its result is never handed on.
    void abandon()
    {
        m_heldWork = nullptr;
        if (!m_job)
            return;
        {
            const std::lock_guard<std::mutex> lock(m_job->mutex);
            m_job->abandoned = true;
        }
        m_job->stop.store(true);
        m_job.reset();
    }

    // Whether work was started whose result has not been handed on yet.
    bool isRunning() const { return bool(m_job); }

    // Waits up to msecs (without limit when negative) for the work running and hands its result on
    // at once; false when it is still running then. For tests and measurements: the window never
    // waits for a file system.
    bool wait(int msecs = -1)
    {
        // Waiting for the work is asking for it now.
        launchHeld();
        const std::shared_ptr<Job> job = m_job;
        if (!job)
            return true;
        {
            std::unique_lock<std::mutex> lock(job->mutex);
            const auto ended = [&job] { return job->result.has_value(); };
            if (msecs < 0)
                job->finished.wait(lock, ended);
            else if (!job->finished.wait_for(lock, std::chrono::milliseconds(msecs), ended))
                return false;
        }
        deliver(job);
        return true;
    }

private:
    struct Job
    {
        std::mutex mutex;
        std::condition_variable finished;
        std::optional<Result> result;
        bool abandoned = false;
        std::atomic_bool stop{false};
        WorkEnded *ended = nullptr;
    };

    static void launch(std::shared_ptr<Job> job, Work work)
    {
        SpareThreads::run([job = std::move(job), work = std::move(work)] {
            Result result = work(job->stop);
            const std::lock_guard<std::mutex> lock(job->mutex);
            job->result = std::move(result);
            job->finished.notify_all();
            // Under the lock that abandon() takes, so the signal's object is still there now; if it
            // goes before the signal is handled, the signal goes with it.
            if (!job->abandoned)
                emit job->ended->ended();
        });
    }

    // Starts the thread of the work held back, if any.
    void launchHeld()
    {
        if (m_heldWork)
            launch(m_job, std::exchange(m_heldWork, nullptr));
    }

    // Hands on the result of the work running, if it has ended. The signal of work handed on by
    // wait(), or dropped since, comes here all the same and finds nothing, or the next work unended.
    void deliver(std::shared_ptr<Job> job)
    {
        if (!job || job != m_job)
            return;
        std::optional<Result> result;
        {
            const std::lock_guard<std::mutex> lock(job->mutex);
            if (!job->result)
                return;
            result = std::move(job->result);
        }
        m_job.reset();
        m_done(std::move(*result));
    }

    Done m_done;
    std::shared_ptr<Job> m_job;
    bool m_held = false;
    Work m_heldWork; // the work of m_job while held, until its thread is started
    WorkEnded m_ended;
};

} // namespace listing
