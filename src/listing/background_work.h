// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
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
// The owner is the QObject whose thread gets the results; this object must be one of its members
// (or of its members'), so that a result posted to the owner finds this object still there.
template <typename Result> class BackgroundWork
{
public:
    // Runs on a thread of its own; stop becomes true once nobody wants the result any more.
    using Work = std::function<Result(const std::atomic_bool &stop)>;
    using Done = std::function<void(Result)>;

    BackgroundWork(QObject &owner, Done done) : m_owner(owner), m_done(std::move(done)) {}
    ~BackgroundWork() { abandon(); }
    BackgroundWork(const BackgroundWork &) = delete;
    BackgroundWork &operator=(const BackgroundWork &) = delete;

    // Drops the work running, if any, and starts this one.
    void start(Work work)
    {
        abandon();
        auto job = std::make_shared<Job>();
        m_job = job;
        QObject *owner = &m_owner;
        std::thread([this, owner, job, work = std::move(work)] {
            Result result = work(job->stop);
            const std::lock_guard<std::mutex> lock(job->mutex);
            job->result = std::move(result);
            job->finished.notify_all();
            // Posted under the lock that abandon() takes, so the owner is still there now; if it goes
            // before the call runs, the call goes with it.
            if (!job->abandoned)
                QMetaObject::invokeMethod(
                    owner, [this, job] { deliver(job); }, Qt::QueuedConnection);
        }).detach();
    }

    // Drops the work running: its result is never handed on.
    void abandon()
    {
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
    };

    void deliver(const std::shared_ptr<Job> &job)
    {
        // A result handed on by wait(), or of work dropped since, is posted here all the same.
        if (job != m_job)
            return;
        std::optional<Result> result;
        {
            const std::lock_guard<std::mutex> lock(job->mutex);
            result = std::move(job->result);
        }
        m_job.reset();
        if (result)
            m_done(std::move(*result));
    }

    QObject &m_owner;
    Done m_done;
    std::shared_ptr<Job> m_job;
};

} // namespace listing
