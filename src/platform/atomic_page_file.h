// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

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

// Puts the whole file out into the device and returns the reason of a failure, or the empty text.
using FileContent = std::function<QString(QIODevice &device)>;

// Stores a file in one step: the content goes into a new temporary file of ours with a short hidden
// name in the same folder, which is synced and then renamed over the name. So a reader sees the old
// file or the whole new one, a link under the name is replaced itself (never what it points to), and
// any name the system accepts can be replaced. A replaced file keeps its permission bits, and when run
// as the administrator its owner and group. A name held by a folder, a device, a pipe or a socket is
// refused. Temporary files of ours that an earlier, killed run left behind are removed when older than
// a day. Where the folder takes no new files but the existing file may be written, the file is written
// in place instead (see the source). Returns the reason of a failure, or the empty text; after a
// failure the name holds what it held before, except after a failed write in place.
QString storeFileAtomically(const QString &path, const FileContent &content);

// The start of the names of our temporary files.
inline constexpr char temporaryPrefix[] = ".orvanta-";

// The parts shared by every system: the texts of our own refusals, and the content built in memory.
namespace atomic_file {

// Why a name held by something other than a file or a link is not replaced, or the empty text.
QString refusal(NameKind kind);

// The refusal of a write in place for want of room.
QString noRoom(qint64 needed, qint64 free);

// The content put out into memory; the reason of a failure in *error.
QByteArray inMemory(const FileContent &content, QString *error);

} // namespace atomic_file

} // namespace platform
