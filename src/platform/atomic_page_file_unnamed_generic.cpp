// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Systems without unnamed files: the store names its temporary file from the start.
#include "platform/atomic_page_file_unnamed.h"

#include <cerrno>

namespace platform::atomic_file {

int openUnnamed(int, mode_t)
{
    errno = EOPNOTSUPP;
    return -1;
}

int nameUnnamed(int, int, const char *)
{
    errno = EOPNOTSUPP;
    return -1;
}

} // namespace platform::atomic_file
