// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

class QIODevice;

namespace run {

struct PageJob;

// What became of a stored page: where it was written, or why it was not.
struct StoreOutcome
{
    QString path;    // the file written; empty for a page put out to a device
    QString failure; // the system's reason, empty when the page was stored

    bool stored() const { return failure.isEmpty(); }
};

// Writes a job's page. Shows, asks and opens nothing, so any thread may store; the window and
// orvanta-page tell the outcome, and tests put stores of their own in its place.
class PageStore
{
public:
    virtual ~PageStore() = default;

    virtual StoreOutcome store(const PageJob &job) = 0;
};

// Stores the page at the job's target in one atomic step: a reader sees the earlier file or the whole
// page, and a failed store leaves the earlier file as it was.
class FilePageStore : public PageStore
{
public:
    StoreOutcome store(const PageJob &job) override;
};

// Puts the page out into a device that is open already (standard output) as it is written; the device's
// reason when a write fails. The target is not looked at.
class DevicePageStore : public PageStore
{
public:
    explicit DevicePageStore(QIODevice &device) : m_device(device) {}

    StoreOutcome store(const PageJob &job) override;

private:
    QIODevice &m_device;
};

} // namespace run
