// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/file_kind.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

class QIODevice;

namespace platform {

// Puts the whole file out into the device and returns the reason of a failure, or the empty text.
using FileContent = std::function<QString(QIODevice &device)>;

// The start of the names of our temporary files.
inline constexpr char temporaryPrefix[] = ".orvanta-";

// How many random letters follow temporaryPrefix in the name of a temporary file.
inline constexpr int randomLetters = 6;

// How many of a leftover's first bytes its check is shown.
inline constexpr qint64 leftoverStartBytes = 512;

// What the store may take away of the temporary files that an earlier run, killed in its last instant
// or on a system that has no unnamed files, left in the folder.
struct Leftovers
{
    // True when a file's first bytes (at most leftoverStartBytes) prove that a run of ours wrote it.
    // Without it nothing is removed; with it, only files of our temporary names that it proves ours,
    // of this user and a day old (a run going on now in another instance is younger).
    std::function<bool(QByteArrayView start)> provesOurs;
    // The names in the folder that begin with temporaryPrefix, as the caller has just read the folder;
    // without them the store reads the folder itself.
    std::optional<QStringList> candidates;
};

// Stores a file in one step: the content goes into a new temporary file of ours in the same folder,
// which is synced and then renamed over the name. So a reader sees the old file or the whole new one, a
// link under the name is replaced itself (never what it points to), and any name the system accepts can
// be replaced. Where the system has unnamed files (Linux), the temporary file has no name until it is
// whole and synced, so a killed run leaves nothing, or in its last instant a whole file under a short
// hidden name; elsewhere it has that name from the start. A replaced file keeps its permission bits, and
// when run as the administrator its owner and group. A name held by a folder, a device, a pipe or a
// socket is refused. Where the folder takes no new files but the existing file may be written, the file
// is written in place instead (see the source). Returns the reason of a failure, or the empty text; after
// a failure the name holds what it held before.
QString storeFileAtomically(const QString &path, const FileContent &content, const Leftovers &leftovers = {});

// Asks the system to begin writing to the disk what the content has put into the device so far, and
// returns at once; where the device is not the file of a store, or the system takes no such request, it
// does nothing. A writer of the content calls it after each large piece, so that the disk works while
// the rest is made and the sync after the whole content finds most of it written already.
// Only a head start: the sync is what makes the file last.
void startWriteBack(QIODevice &device);

// The parts shared by every system: the texts of our own refusals, the content built in memory, and
// the names of the temporary files.
namespace atomic_file {

// Why a name held by something other than a file or a link is not replaced, or the empty text.
QString refusal(NameKind kind);

// The refusal of a write in place for want of room.
QString noRoom(qint64 needed, qint64 free);

// A failed write in place whose old content could not be written back either.
QString notRestored(const QString &failure, const QString &restoreFailure);

// The content put out into memory; the reason of a failure in *error.
QByteArray inMemory(const FileContent &content, QString *error);

// How many fresh temporary names a store draws while each one it draws is taken already.
inline constexpr int nameAttempts = 100;

// How old a leftover must be before it may go, in seconds: a run going on now in another instance of
// the program is younger.
inline constexpr qint64 staleAfterSeconds = 24 * 60 * 60;

// A fresh temporary name: temporaryPrefix and randomLetters drawn from nameLetters.
QString randomName(QStringView nameLetters);

// The names that may be leftovers of ours: of the caller's candidates, or else of the names that
// readFolder reads, those of temporaryPrefix and then randomLetters of nameLetters. None without a
// proof, and then the folder is not read.
QStringList leftoverNames(const Leftovers &leftovers, const std::function<QStringList()> &readFolder,
                          QStringView nameLetters);

} // namespace atomic_file

} // namespace platform
