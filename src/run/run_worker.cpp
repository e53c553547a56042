// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/run_worker.h"

#include "listing/background_work.h"
#include "run/folder_lookups.h"
#include "run/page_plan.h"

#include <QEventLoop>

#include <atomic>
#include <functional>

namespace run {

namespace {

// What became of a work run aside: its result, unless the program was asked to quit before it ended
// and it was not waited for.
template <typename Result> struct Aside
{
    std::optional<Result> result;
    bool quitting = false;
};

// Runs the work on a thread of its own while this thread handles its events. Only the program quitting
// ends the event loop before the work does; the work is then waited for when mustWait() says so.
template <typename Result>
Aside<Result> aside(std::function<Result()> work, const std::function<bool()> &mustWait)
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
        if (mustWait())
            step.wait();
    }
    return done;
}

// Where a step of look-ups and a store stands, for the program quitting meanwhile: the step is either
// still looking, and then left alone and never stores, or storing, and then waited for.
enum Phase
{
    LookingUp,
    Storing,
    LeftAlone
};

struct Step
{
    PagePlan plan;
    std::optional<StoreOutcome> stored;
};

bool storesAtOnce(const PagePlan &plan)
{
    return plan.mayStore() && !plan.replacesForeignFile && (plan.goneKnown || plan.goneEntries.isEmpty());
}

} // namespace

RunWorker::LookedUp RunWorker::lookUpAndStore(PagePlan &plan, std::shared_ptr<FolderLookups> folder,
                                              PageStore &store)
{
    const auto phase = std::make_shared<std::atomic<int>>(LookingUp);
    // Where the list has told which marked files are gone, the look-ups change nothing of the job: its
    // text is begun here, while the step goes to its thread and looks into the folder.
    const bool textBegun = plan.goneKnown && plan.mayStore();
    if (textBegun)
        store.beginText(plan.job);
    Aside<Step> done = aside<Step>(
        [plan, folder = std::move(folder), &store, phase, textBegun]() mutable {
            run::lookUp(plan, *folder);
            Step step;
            int looking = LookingUp;
            if (storesAtOnce(plan) && phase->compare_exchange_strong(looking, Storing))
                step.stored = store.store(plan.job);
            else if (textBegun)
                store.dropText();
            step.plan = std::move(plan);
            return step;
        },
        [phase] {
            int looking = LookingUp;
            return !phase->compare_exchange_strong(looking, LeftAlone);
        });
    LookedUp looked;
    looked.quitting = done.quitting;
    if (done.result) {
        plan = std::move(done.result->plan);
        looked.stored = std::move(done.result->stored);
    }
    return looked;
}

StoreOutcome RunWorker::store(PageStore &store, const PageJob &job, bool *quitting)
{
    Aside<StoreOutcome> stored =
        aside<StoreOutcome>([&store, &job] { return store.store(job); }, [] { return true; });
    if (quitting)
        *quitting = stored.quitting;
    return *stored.result;
}

} // namespace run
