// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/folder_watch.h"

#include "listing/folder_notices.h"
#include "listing/work_ended.h"

#include <QHash>
#include <QObject>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace listing {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A batch goes out once no notice has come for this long, so that the steps of one change (a file
// written under a temporary name, then renamed) come together...
constexpr milliseconds quietTime(10);
// ...and at the latest this long after its first notice, while notices keep coming.
constexpr milliseconds longestWait(100);

// What the watch's thread and the owner share. The thread holds it, so it may outlive the watch: a
// look at a file system that stopped answering ends when that answers, and its batch is dropped.
struct Shared
{
    std::unique_ptr<FolderNotices> notices;
    std::mutex mutex;
    std::condition_variable taken;
    std::optional<FolderChanges> batch; // handed to the owner, not taken yet
    bool stopped = false;               // the watch is gone
    WorkEnded *ready = nullptr; // the owner's side, set before the thread starts; there while not stopped
};

// The notices gathered for the next batch: for each name whether it came or went, the last one counts.
class Gathered
{
public:
    bool isEmpty() const { return m_arrived.isEmpty(); }

    void add(const std::vector<FolderNotices::Notice> &notices)
    {
        for (const FolderNotices::Notice &notice : notices)
            m_arrived.insert(notice.name, notice.arrived);
    }

    // A name that came is added when it holds a file now, and removed otherwise (a folder, a pipe, or
    // gone again): it may have held a file before.
    FolderChanges take(FolderNotices &notices)
    {
        FolderChanges changes;
        for (auto it = m_arrived.cbegin(); it != m_arrived.cend(); ++it)
            (it.value() && notices.holdsFile(it.key()) ? changes.added : changes.removed).append(it.key());
        m_arrived.clear();
        return changes;
    }

private:
    QHash<QString, bool> m_arrived;
};

// Hands the batch to the owner and waits until the owner took it: meanwhile the system keeps the
// notices that come, and tells the watch lost when they are too many, so a storm of changes ends in
// one new read instead of a flood of batches. False when the watch is gone.
bool handOver(Shared &shared, FolderChanges changes)
{
    std::unique_lock<std::mutex> lock(shared.mutex);
    if (shared.stopped)
        return false;
    shared.batch = std::move(changes);
    // Under the lock that the watch's end takes, so the owner's side is still there now.
    emit shared.ready->ended();
    shared.taken.wait(lock, [&shared] { return shared.stopped || !shared.batch; });
    return !shared.stopped;
}

void watchLoop(const std::shared_ptr<Shared> &shared)
{
    FolderNotices &notices = *shared->notices;
    Gathered gathered;
    Clock::time_point first;
    Clock::time_point last;
    std::vector<FolderNotices::Notice> got;
    for (;;) {
        int msecs = -1;
        if (!gathered.isEmpty()) {
            const Clock::time_point due = std::min(last + quietTime, first + longestWait);
            msecs = int(std::max<Clock::rep>(
                0, std::chrono::duration_cast<milliseconds>(due - Clock::now()).count()));
        }
        got.clear();
        const FolderNotices::Waited waited = notices.wait(msecs, got);
        if (waited == FolderNotices::Waited::Interrupted)
            return;
        if (waited == FolderNotices::Waited::Lost) {
            FolderChanges changes;
            changes.lost = true;
            handOver(*shared, std::move(changes));
            return;
        }
        const Clock::time_point now = Clock::now();
        if (waited == FolderNotices::Waited::Notices && !got.empty()) {
            if (gathered.isEmpty())
                first = now;
            last = now;
            gathered.add(got);
            if (now - first < longestWait)
                continue;
        }
        if (!gathered.isEmpty() && !handOver(*shared, gathered.take(notices)))
            return;
    }
}

class NoticeWatch : public FolderWatch
{
public:
    explicit NoticeWatch(std::unique_ptr<FolderNotices> notices) : m_shared(std::make_shared<Shared>())
    {
        m_shared->notices = std::move(notices);
    }

    ~NoticeWatch() override
    {
        {
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->stopped = true;
        }
        m_shared->taken.notify_all();
        m_shared->notices->interrupt();
    }

    void start(QObject &owner, Changed changed) override
    {
        m_changed = std::move(changed);
        // Made now, the watch itself having been made on the reader's thread.
        m_ready = std::make_unique<WorkEnded>();
        m_ready->moveToThread(owner.thread());
        // Queued: the signal comes from the watch's thread and is handled on the owner's.
        QObject::connect(
            m_ready.get(), &WorkEnded::ended, m_ready.get(), [this] { takeBatch(); }, Qt::QueuedConnection);
        m_shared->ready = m_ready.get();
        std::thread([shared = m_shared] { watchLoop(shared); }).detach();
    }

private:
    void takeBatch()
    {
        std::optional<FolderChanges> changes;
        {
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            changes = std::move(m_shared->batch);
            m_shared->batch.reset();
        }
        m_shared->taken.notify_all();
        if (changes)
            m_changed(std::move(*changes));
    }

    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<WorkEnded> m_ready;
    Changed m_changed;
};

} // namespace

std::unique_ptr<FolderWatch> watchFolder(const QString &folder)
{
    std::unique_ptr<FolderNotices> notices = folderNotices(folder);
    if (!notices)
        return nullptr;
    return std::make_unique<NoticeWatch>(std::move(notices));
}

} // namespace listing
