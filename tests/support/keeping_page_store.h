// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "run/page_plan.h"
#include "run/page_store.h"

#include <QList>

// The real store, which keeps every job it stores, so a test sees the entries a page was written from.
class KeepingPageStore : public run::FilePageStore
{
public:
    run::StoreOutcome store(const run::PageJob &job) override
    {
        m_jobs.append(job);
        return FilePageStore::store(job);
    }

    const QList<run::PageJob> &jobs() const { return m_jobs; }

private:
    QList<run::PageJob> m_jobs;
};
