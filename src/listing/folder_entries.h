// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>
#include <functional>

namespace listing {

enum class EntryKinds
{
    Files = 1,
    Folders = 2,
    FilesAndFolders = 3
};

// Whether the kinds asked for take in entries of that kind.
inline bool wantsKind(EntryKinds kinds, EntryKinds kind)
{
    return (static_cast<int>(kinds) & static_cast<int>(kind)) != 0;
}

// Files are regular files, hidden ones too, and links to regular files. Folders are folders and
// links to folders, without "." and "..". Sockets, pipes, device files and dangling links are neither.
// On Linux a name that is not valid UTF-8 is left out: its text could not name the entry again, so
// neither a link on a page nor a path built from it would reach it.

// Calls take once per entry of the kinds asked for, in the order the system gives them, with the
// entry's name (valid for that call only) and its kind; calls leftOut, where given, with the bytes and
// the kind of each entry of the kinds asked for left out because its name is not valid UTF-8. A name
// keeps every character it has, a leading U+FEFF too. When stop becomes true the read ends early.
// Returns false when the folder could not be opened (gone, no access, not a folder), with the system's
// reason in failure where given.
using EntryVisitor = std::function<void(QStringView name, EntryKinds kind)>;
using LeftOutVisitor = std::function<void(QByteArrayView name, EntryKinds kind)>;
bool visitFolderEntries(const QString &folder, EntryKinds kinds, const EntryVisitor &take,
                        const std::atomic_bool *stop = nullptr, const LeftOutVisitor &leftOut = nullptr,
                        QString *failure = nullptr);

// The names in one folder, read in one pass.
struct FolderEntries
{
    QStringList files;
    QStringList folders;
    // The names of files left out because they are not valid UTF-8, as the bytes the folder holds, so
    // the window can say which files it does not show.
    QList<QByteArray> filesLeftOut;
    // The same for folders: the window says which it does not show, a walk over a tree which folders it
    // could not go into.
    QList<QByteArray> foldersLeftOut;
    bool readable = false; // false when the folder could not be opened
    QString failure;       // the system's reason when it could not
};

// Reads the folder's entries of the kinds asked for; the other list stays empty.
FolderEntries readFolderEntries(const QString &folder, EntryKinds kinds);

// Whether the path is longer than the system lets a program open: such a folder can be listed as an
// entry of its parent but not entered. By the text alone; no file system is asked.
bool isPathTooLong(const QString &path);

} // namespace listing
