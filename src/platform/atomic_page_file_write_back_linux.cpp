// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/atomic_page_file_write_back.h"

#include <fcntl.h>

namespace platform::atomic_file {

void startWriteBack(int file, qint64 offset, qint64 length)
{
    // A file system that cannot do it says so, and the sync does all of it as before.
    static_cast<void>(::sync_file_range(file, off_t(offset), off_t(length), SYNC_FILE_RANGE_WRITE));
}

} // namespace platform::atomic_file
