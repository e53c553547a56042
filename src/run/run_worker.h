// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "run/page_store.h"

#include <memory>
#include <optional>

namespace run {

class FolderLookups;
struct PageJob;
struct PagePlan;

// The steps of a page run that wait for the file system, each on a thread of its own: the look-ups in
// the folder and the store. Meanwhile the caller's thread handles its events in an event loop of its
// own (a window goes on painting, its timers tick), and each call returns once its step is done, so the
// run reads as one sequence of steps. Should the program be asked to quit meanwhile, that loop ends:
// look-ups are then left to end alone and nothing is stored, but a store under way is waited for,
// since a page store once started always finishes.
class RunWorker
{
public:
    // What the look-ups came to.
    struct LookedUp
    {
        bool quitting = false;                   // the program was asked to quit meanwhile
        std::optional<StoreOutcome> stored = {}; // the store's outcome where the step stored the job
    };

    // The plan's look-ups (lookUp) on a thread of their own; and where the plan may then be stored
    // without a word from the user (no file that Orvanta did not write in the way, no marked file
    // found gone by them), the store on that thread right after, without a second trip.
    static LookedUp lookUpAndStore(PagePlan &plan, std::shared_ptr<FolderLookups> folder, PageStore &store);

    // Stores the job through the store. quitting, where given, tells whether the program was asked to
    // quit while the store went on.
    static StoreOutcome store(PageStore &store, const PageJob &job, bool *quitting = nullptr);
};

} // namespace run
