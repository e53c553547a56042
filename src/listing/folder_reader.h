// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/folder_entries.h"
#include "listing/folder_watch.h"

#include <QString>

#include <atomic>
#include <memory>

namespace listing {

// What the lists ask of the file system, on threads of their own. The system's reader is the one the
// program uses; a test gives one that holds its answers to show the window does not wait for them.
// Both calls may come from several threads at once and may block for as long as the file system does.
class FolderReader
{
public:
    virtual ~FolderReader() = default;

    // As visitFolderEntries.
    virtual bool visit(const QString &folder, EntryKinds kinds, const EntryVisitor &take,
                       const std::atomic_bool *stop, const LeftOutVisitor &leftOut, QString *failure) = 0;

    // Whether the path names a folder (or a link to one) now.
    virtual bool isFolder(const QString &path) = 0;

    // A watch of the folder's changes from now on, made just before the folder is read; nullptr where
    // none can tell them (a reader of a test that gives none, or the system's, see watchFolder).
    virtual std::unique_ptr<FolderWatch> watch(const QString &folder)
    {
        Q_UNUSED(folder);
        return nullptr;
    }
};

// The file system itself.
std::shared_ptr<FolderReader> systemFolderReader();

} // namespace listing
