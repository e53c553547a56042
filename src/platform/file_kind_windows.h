// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/file_kind.h"

#include <QString>

#include <optional>
#include <string>
#include <windows.h>

namespace platform {

// The path in the form the system's wide calls take.
std::wstring widePath(const QString &path);

// What an open handle reaches: a disk file, a device or a pipe.
NameKind kindOfHandle(HANDLE handle);

// The first bytes (at most maxBytes) of the open file, read from where its handle stands (its start
// for a handle just opened); nothing when it cannot be read.
std::optional<QByteArray> readStart(HANDLE file, qint64 maxBytes);

} // namespace platform
