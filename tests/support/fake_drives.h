// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/drives.h"
#include "support/gate.h"

#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <mutex>
#include <utility>

// Drives given by the test, each with the state it reports; every state query is counted. With a gate
// given, the list of drives and the state queries wait at it, as at a drive that stopped answering.
// The window asks from threads of its own, so every call takes the lock.
class FakeDrives : public platform::Drives
{
public:
    void add(const QString &rootPath, platform::DriveState state = platform::DriveState::Ready)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_drives.append({rootPath, rootPath});
        m_states.insert(rootPath, state);
    }
    void remove(const QString &rootPath)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_drives.removeIf([&](const platform::Drive &drive) { return drive.rootPath == rootPath; });
        m_states.remove(rootPath);
    }
    void setState(const QString &rootPath, platform::DriveState state)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_states.insert(rootPath, state);
    }

    void holdAt(Gate *gate) { m_gate = gate; }

    QList<platform::Drive> drives() override
    {
        if (m_gate)
            m_gate->pass();
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_drives;
    }
    platform::DriveState state(const QString &rootPath) override
    {
        if (m_gate)
            m_gate->pass();
        ++m_stateQueries;
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_states.value(rootPath, platform::DriveState::Failed);
    }
    QString driveOf(const QString &path) override
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        QString best;
        for (const platform::Drive &drive : std::as_const(m_drives)) {
            const QString &root = drive.rootPath;
            const bool holds =
                path == root || (path.startsWith(root) && (root.endsWith(QLatin1Char('/')) ||
                                                           path.at(root.size()) == QLatin1Char('/')));
            if (holds && root.size() > best.size())
                best = root;
        }
        return best;
    }
    QString currentFolder(const QString &rootPath) override { return rootPath; }

    int stateQueries() const { return m_stateQueries; }

private:
    mutable std::mutex m_mutex;
    QList<platform::Drive> m_drives;
    QHash<QString, platform::DriveState> m_states;
    std::atomic_int m_stateQueries{0};
    Gate *m_gate = nullptr;
};
