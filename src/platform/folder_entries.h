#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

namespace platform {

// The names in one folder, read in one pass, in the order the system gives them.
struct FolderEntries
{
    // Regular files, hidden ones too, and links to regular files. Folders, sockets, pipes, device
    // files and dangling links are not files. On Linux a name that is not valid UTF-8 is left out: its
    // text could not name the file again, so neither a link on a page nor a path built from it would
    // reach it.
    QStringList files;
    // Folders and links to folders, without "." and "..", by the same rule for names.
    QStringList folders;
    // The names of files left out because they are not valid UTF-8, as the bytes the folder holds, so
    // the window can say which files it does not show.
    QList<QByteArray> filesLeftOut;
    // False when the folder could not be opened (gone, no access, not a folder).
    bool readable = false;
};

enum class EntryKinds
{
    Files = 1,
    Folders = 2,
    FilesAndFolders = 3
};

// Reads the folder's entries of the kinds asked for; the other list stays empty. When stop becomes
// true the read ends early with what it has.
FolderEntries readFolderEntries(const QString &folder, EntryKinds kinds,
                                const std::atomic_bool *stop = nullptr);

} // namespace platform
