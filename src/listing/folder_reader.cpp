// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/folder_reader.h"

#include <QFileInfo>

namespace listing {

namespace {

// Holds no state of its own, so one object can serve calls from several threads at once.
class SystemFolderReader : public FolderReader
{
public:
    bool visit(const QString &folder, EntryKinds kinds, const EntryVisitor &take,
               const std::atomic_bool *stop, const LeftOutVisitor &leftOut, QString *failure) override
    {
        return visitFolderEntries(folder, kinds, take, stop, leftOut, failure);
    }

    // QFileInfo follows links: a link to a folder counts, a dangling one does not.
    bool isFolder(const QString &path) override { return QFileInfo(path).isDir(); }

    std::unique_ptr<FolderWatch> watch(const QString &folder) override { return watchFolder(folder); }
};

} // namespace

std::shared_ptr<FolderReader> systemFolderReader()
{
    // Made on the first call, and only once even when several threads make it together.
    static const std::shared_ptr<FolderReader> reader = std::make_shared<SystemFolderReader>();
    return reader;
}

} // namespace listing
