// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// What a name in a folder holds, the name itself looked at (a link is a link, not what it points to).
enum class NameKind
{
    Missing,
    File,
    Link,
    Folder,
    Device,
    Pipe,
    Socket,
    Other,
    Unknown // the name could not be looked at (no access, a name the system refuses)
};

// Looks at the name itself, without following a link.
NameKind nameKind(const QString &path);

// The first bytes (at most maxBytes) of the regular file that the path names or links to; nothing for
// anything else (a pipe, a device, a folder) or when it cannot be read. Never blocks on a pipe.
std::optional<QByteArray> readFileStart(const QString &path, qint64 maxBytes);

} // namespace platform
