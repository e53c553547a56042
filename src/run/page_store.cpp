// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/page_store.h"

#include "page/written_by_orvanta.h"
#include "platform/atomic_page_file.h"
#include "platform/running_stores.h"
#include "run/page_plan.h"
#include "run/page_text_pipe.h"

#include <QIODevice>

namespace run {

FilePageStore::FilePageStore() = default;

FilePageStore::~FilePageStore() = default;

void FilePageStore::beginText(const PageJob &job)
{
    m_begunText = std::make_unique<PageTextPipe>(job);
}

void FilePageStore::dropText()
{
    m_begunText.reset();
}

StoreOutcome FilePageStore::store(const PageJob &job)
{
    // The program's end waits for it, so a page is never cut off halfway by the window closing.
    const platform::RunningStore running;
    const std::unique_ptr<PageTextPipe> text =
        m_begunText ? std::move(m_begunText) : std::make_unique<PageTextPipe>(job);
    // A temporary file that an earlier run left is removed only when it begins with our page head.
    const QString failure = platform::storeFileAtomically(
        job.targetPath, [&text](QIODevice &device) { return text->writeInto(device); },
        platform::Leftovers{startsWithPageHead, job.leftoverCandidates});
    return {failure.isEmpty() ? job.targetPath : QString(), failure};
}

StoreOutcome DevicePageStore::store(const PageJob &job)
{
    return {QString(), writePage(m_device, job)};
}

} // namespace run
