// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/folder_entries.h"
#include "listing/folder_reader.h"
#include "support/gate.h"

#include <QFileInfo>
#include <QString>

#include <mutex>

// The file system as a file system that stopped answering shows it: every question about a path
// under the held folder waits at the gate until the test opens it; all other paths answer at once.
// The answers themselves come from the disk.
class HeldFolderReader : public listing::FolderReader
{
public:
    explicit HeldFolderReader(const QString &heldFolder = QString()) : m_gate(true), m_held(heldFolder) {}

    Gate &gate() { return m_gate; }
    void setHeldFolder(const QString &folder)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_held = folder;
    }

    bool visit(const QString &folder, listing::EntryKinds kinds, const listing::EntryVisitor &take,
               const std::atomic_bool *stop, const listing::LeftOutVisitor &leftOut,
               QString *failure) override
    {
        holdFor(folder);
        return listing::visitFolderEntries(folder, kinds, take, stop, leftOut, failure);
    }

    bool isFolder(const QString &path) override
    {
        holdFor(path);
        return QFileInfo(path).isDir();
    }

private:
    void holdFor(const QString &path)
    {
        QString held;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            held = m_held;
        }
        if (!held.isEmpty() && (path == held || path.startsWith(held + QLatin1Char('/'))))
            m_gate.pass();
    }

    Gate m_gate;
    std::mutex m_mutex;
    QString m_held;
};
