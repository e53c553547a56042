// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

#include <memory>

class QIODevice;

namespace run {

struct PageJob;
class PageTextPipe;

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

    // For a store that makes the page text as it writes: begins the job's text now, ahead of the
    // store, so that it is under way while the folder and the target are looked at. The next call is
    // then store() of that same job, or dropText(). A store that takes no text ahead does nothing.
    virtual void beginText(const PageJob &job) { static_cast<void>(job); }
    virtual void dropText() {}
};

// Stores the page at the job's target in one atomic step: a reader sees the earlier file or the whole
// page, and a failed store leaves the earlier file as it was.
class FilePageStore : public PageStore
{
public:
    FilePageStore();
    ~FilePageStore() override;
    FilePageStore(const FilePageStore &) = delete;
    FilePageStore &operator=(const FilePageStore &) = delete;

    StoreOutcome store(const PageJob &job) override;
    void beginText(const PageJob &job) override;
    void dropText() override;

private:
    std::unique_ptr<PageTextPipe> m_begunText;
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
