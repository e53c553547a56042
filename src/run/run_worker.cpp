// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/run_worker.h"

#include "listing/background_work.h"
#include "run/folder_lookups.h"
#include "run/page_plan.h"

#include <QEventLoop>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace run {

namespace {

// The stores running, in every thread.
struct Stores
{
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

Stores &stores()
{
    static Stores all;
    return all;
}

// What became of a work run aside: its result, unless the program was asked to quit before it ended
// and it was not waited for.
template <typename Result> struct Aside
{
    std::optional<Result> result;
    bool quitting = false;
};

// Runs the work on a thread of its own while this thread handles its events. Only the program quitting
// ends the event loop before the work does; a work that must end is then waited for all the same.
template <typename Result> Aside<Result> aside(std::function<Result()> work, bool waitWhenQuitting)
{
    QEventLoop loop;
    Aside<Result> done;
    listing::BackgroundWork<Result> step(loop, [&done, &loop](Result result) {
        done.result = std::move(result);
        loop.quit();
    });
    step.start([work = std::move(work)](const std::atomic_bool &) { return work(); });
    loop.exec();
    if (!done.result) {
        done.quitting = true;
        if (waitWhenQuitting)
            step.wait();
    }
    return done;
}

} // namespace

bool RunWorker::lookUp(PagePlan &plan, std::shared_ptr<FolderLookups> folder)
{
    Aside<PagePlan> looked = aside<PagePlan>(
        [plan, folder = std::move(folder)]() mutable {
            run::lookUp(plan, *folder);
            return plan;
        },
        false);
    if (!looked.result)
        return false;
    plan = std::move(*looked.result);
    return true;
}

StoreOutcome RunWorker::store(PageStore &store, const PageJob &job, bool *quitting)
{
    Stores &all = stores();
    {
        const std::lock_guard<std::mutex> lock(all.mutex);
        ++all.running;
    }
    Aside<StoreOutcome> stored = aside<StoreOutcome>(
        [&store, &job, &all] {
            StoreOutcome outcome = store.store(job);
            {
                const std::lock_guard<std::mutex> lock(all.mutex);
                --all.running;
            }
            all.ended.notify_all();
            return outcome;
        },
        true);
    if (quitting)
        *quitting = stored.quitting;
    return *stored.result;
}

int RunWorker::storesInProgress()
{
    Stores &all = stores();
    const std::lock_guard<std::mutex> lock(all.mutex);
    return all.running;
}

bool RunWorker::waitForStores(int msecs)
{
    Stores &all = stores();
    std::unique_lock<std::mutex> lock(all.mutex);
    const auto none = [&all] { return all.running == 0; };
    if (msecs < 0) {
        all.ended.wait(lock, none);
        return true;
    }
    return all.ended.wait_for(lock, std::chrono::milliseconds(msecs), none);
}

} // namespace run
