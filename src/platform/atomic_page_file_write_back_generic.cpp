// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/atomic_page_file_write_back.h"

namespace platform::atomic_file {

// Ignores the hint altogether, so writing the page to its disk is left to the sync.
void startWriteBack(int file, qint64 offset, qint64 length)
{
    static_cast<void>(file);
    static_cast<void>(offset);
    static_cast<void>(length);
}

} // namespace platform::atomic_file
