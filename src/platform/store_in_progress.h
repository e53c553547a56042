// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

namespace platform {

// What a store has in progress while this lives, for the handling of an interruption that
// removeTemporariesOnInterruption() installs: a temporary file of ours, which an interruption removes
// before the process ends, or a write in place, which an interruption waits for. Where that handling
// is not installed (the window), it only keeps the record. Any thread may hold one.
class StoreInProgress
{
public:
    // A temporary file, made just now: on POSIX systems its name in the open folder, on Windows its
    // full path (the folder is not used there).
    StoreInProgress(int folder, const QString &temporary);
    // A write in place.
    StoreInProgress();
    ~StoreInProgress();
    StoreInProgress(const StoreInProgress &) = delete;
    StoreInProgress &operator=(const StoreInProgress &) = delete;

private:
    int m_slot; // the record's place, or one of the values in the source
};

} // namespace platform
