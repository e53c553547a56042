// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Work on spare threads: a thread whose work has ended takes the next, work never waits for other work
// still running, and what a work captured goes as soon as it returns.
#include "listing/spare_threads.h"

#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// A flag one thread raises and others wait for.
class Signal
{
public:
    void raise()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_raised = true;
        m_changed.notify_all();
    }
    bool waitFor(std::chrono::milliseconds time)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, time, [this] { return m_raised; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_raised = false;
};

constexpr std::chrono::seconds patience(10);

// How many works the thread running it has run so far; a new thread starts from none.
thread_local int worksOfThisThread = 0;

// Runs work on a spare thread and waits until it has returned; how many works its thread has run then,
// 0 when it did not return in time.
int runAndWait()
{
    auto works = std::make_shared<int>(0);
    auto done = std::make_shared<Signal>();
    listing::SpareThreads::run([works, done] {
        *works = ++worksOfThisThread;
        done->raise();
    });
    return done->waitFor(patience) ? *works : 0;
}

} // namespace

class TestSpareThreads : public QObject
{
    Q_OBJECT

private slots:
    void theNextWorkTakesTheThreadLeft();
    void workNeverWaitsForWorkRunning();
    void whatTheWorkCapturedGoesWhenItReturns();
};

void TestSpareThreads::theNextWorkTakesTheThreadLeft()
{
    QVERIFY(runAndWait() > 0);
    // A thread waits for work a moment after its work has returned, so each try comes a while after
    // the last. The system may give a new thread the old one's id: a thread is told by what it has run.
    bool taken = false;
    for (int tries = 0; tries < 50 && !taken; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        taken = runAndWait() > 1;
    }
    QVERIFY(taken);
}

void TestSpareThreads::workNeverWaitsForWorkRunning()
{
    // A work that waits for the next one to have run, as a page's store waits for its text: with one
    // thread for both, neither would end.
    auto secondRan = std::make_shared<Signal>();
    auto firstEnded = std::make_shared<Signal>();
    listing::SpareThreads::run([secondRan, firstEnded] {
        if (secondRan->waitFor(patience))
            firstEnded->raise();
    });
    listing::SpareThreads::run([secondRan] { secondRan->raise(); });
    QVERIFY(firstEnded->waitFor(patience));
}

void TestSpareThreads::whatTheWorkCapturedGoesWhenItReturns()
{
    auto captured = std::make_shared<int>(1);
    const std::weak_ptr<int> watched = captured;
    auto ran = std::make_shared<Signal>();
    listing::SpareThreads::run([captured = std::move(captured), ran] { ran->raise(); });
    QVERIFY(ran->waitFor(patience));
    // Not when the next work comes, which may be half a minute later.
    QTRY_VERIFY(watched.expired());
}

QTEST_GUILESS_MAIN(TestSpareThreads)
#include "test_spare_threads.moc"
