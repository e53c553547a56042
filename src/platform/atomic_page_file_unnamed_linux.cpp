// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/atomic_page_file_unnamed.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform::atomic_file {

int openUnnamed(int folder, mode_t mode)
{
    return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC | O_NOCTTY, mode);
}

int nameUnnamed(int file, int folder, const char *name)
{
    // The way open(2) documents: the file's entry in /proc, followed. Without /proc mounted, the file
    // itself, which the system allows only to a process that may read every folder (root).
    char link[32];
    std::snprintf(link, sizeof(link), "/proc/self/fd/%d", file);
    if (::linkat(AT_FDCWD, link, folder, name, AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return -1;
    return ::linkat(file, "", folder, name, AT_EMPTY_PATH);
}

} // namespace platform::atomic_file
