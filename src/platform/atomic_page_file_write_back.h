// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QtGlobal>

namespace platform::atomic_file {

// Asks the system to begin writing that part of the open file to its disk now, and returns at once:
// the sync after the whole page then finds most of it written already. Only a hint: the sync is what
// makes the page last, and a system or a file system that takes no such hint is left as it is.
void startWriteBack(int file, qint64 offset, qint64 length);

} // namespace platform::atomic_file
