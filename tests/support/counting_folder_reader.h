// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/folder_entries.h"
#include "listing/folder_reader.h"

#include <QFileInfo>
#include <QString>

#include <atomic>

// The file system itself, with the reads of files counted, so a test sees whether a list read its
// folder again or followed it; with the system's watch of each folder read, or with none, as on a
// system that cannot tell of a folder's changes.
class CountingFolderReader : public listing::FolderReader
{
public:
    explicit CountingFolderReader(bool watches) : m_watches(watches) {}

    // How many times the files of a folder were read.
    int fileReads() const { return m_fileReads.load(); }

    bool visit(const QString &folder, listing::EntryKinds kinds, const listing::EntryVisitor &take,
               const std::atomic_bool *stop, const listing::LeftOutVisitor &leftOut,
               QString *failure) override
    {
        if (listing::wantsKind(kinds, listing::EntryKinds::Files))
            ++m_fileReads;
        return listing::visitFolderEntries(folder, kinds, take, stop, leftOut, failure);
    }

    bool isFolder(const QString &path) override { return QFileInfo(path).isDir(); }

    std::unique_ptr<listing::FolderWatch> watch(const QString &folder) override
    {
        return m_watches ? listing::watchFolder(folder) : nullptr;
    }

private:
    bool m_watches;
    std::atomic<int> m_fileReads{0};
};
