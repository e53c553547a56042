// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/running_stores.h"
#include "run/page_plan.h"
#include "run/page_store.h"
#include "support/gate.h"

#include <QList>

#include <mutex>

// The real store, held at a gate before it writes, as a disk that takes its time: the test opens the
// gate. It keeps the jobs it was given.
class HeldPageStore : public run::FilePageStore
{
public:
    Gate &gate() { return m_gate; }

    run::StoreOutcome store(const run::PageJob &job) override
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.append(job);
        }
        // Held as a slow disk holds a store: the store is going on already.
        const platform::RunningStore running;
        m_gate.pass();
        return FilePageStore::store(job);
    }

    QList<run::PageJob> jobs() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_jobs;
    }

private:
    Gate m_gate{true};
    mutable std::mutex m_mutex;
    QList<run::PageJob> m_jobs;
};
