// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/file_kind.h"

#include <sys/stat.h>

namespace platform {

// What a file of this mode is.
NameKind kindOfMode(mode_t mode);

// The first bytes (at most maxBytes) of the open file, read from its start; nothing when it cannot be
// read.
std::optional<QByteArray> readStart(int fd, qint64 maxBytes);

} // namespace platform
