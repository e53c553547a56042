// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <sys/types.h>

namespace platform::atomic_file {

// A new file for writing in the open folder that has no name yet, or -1 with errno set: EOPNOTSUPP,
// EISDIR or EINVAL where the system or the file system has no such files.
int openUnnamed(int folder, mode_t mode);

// Gives the unnamed file a name in the open folder: 0, or -1 with errno set (EEXIST when the name is
// taken).
int nameUnnamed(int file, int folder, const char *name);

} // namespace platform::atomic_file
