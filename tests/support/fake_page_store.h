// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "run/page_plan.h"
#include "run/page_store.h"

#include <QList>
#include <QString>

// A store that writes nothing: it keeps every job it is given and answers with the failure the test
// sets, or as stored at the job's target.
class FakePageStore : public run::PageStore
{
public:
    void failWith(const QString &reason) { m_failure = reason; }

    run::StoreOutcome store(const run::PageJob &job) override
    {
        m_jobs.append(job);
        return {m_failure.isEmpty() ? job.targetPath : QString(), m_failure};
    }

    const QList<run::PageJob> &jobs() const { return m_jobs; }

private:
    QString m_failure;
    QList<run::PageJob> m_jobs;
};
