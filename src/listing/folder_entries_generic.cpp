// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Folder reading through QDir, on every system but Linux.
#include "listing/folder_entries.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <cerrno>

namespace listing {

bool visitFolderEntries(const QString &folder, EntryKinds kinds, const EntryVisitor &take,
                        const std::atomic_bool *stop, const LeftOutVisitor &leftOut, QString *failure)
{
    // Here every name the system gives has a text of its own, so no file is left out.
    Q_UNUSED(leftOut);
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable()) {
        if (failure)
            *failure = qt_error_string(dir.exists() ? EACCES : ENOENT);
        return false;
    }
    // Without QDir::System: no sockets, pipes, devices, dangling links or system files.
    QDir::Filters filters = QDir::Hidden | QDir::NoDotAndDotDot;
    if (wantsKind(kinds, EntryKinds::Files))
        filters |= QDir::Files;
    if (wantsKind(kinds, EntryKinds::Folders))
        filters |= QDir::Dirs;
    QDirIterator it(folder, filters);
    while (it.hasNext()) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        it.next();
        const QFileInfo info = it.fileInfo();
        take(info.fileName(), info.isDir() ? EntryKinds::Folders : EntryKinds::Files);
    }
    return true;
}

} // namespace listing

namespace listing {

bool isPathTooLong(const QString &)
{
    // Qt opens long paths on these systems itself.
    return false;
}

} // namespace listing
