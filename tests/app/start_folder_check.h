// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "app/start_folder.h"

#include <QDir>
#include <QString>
#include <QtTest>

// The working folder of the test process for as long as it lives, for the forms of FOLDER relative to
// it; the one before is the working folder again afterwards, before the folder itself is removed.
class WorkingFolder
{
public:
    WorkingFolder() = default;
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;
    ~WorkingFolder()
    {
        if (!m_previous.isEmpty())
            QDir::setCurrent(m_previous);
    }

    [[nodiscard]] bool enter(const QString &folder)
    {
        m_previous = QDir::currentPath();
        return QDir::setCurrent(folder);
    }

private:
    QString m_previous;
};

// Where the lists start for FOLDER, with fallback for no FOLDER and for an address of another kind, and
// the warning the window shows: at once for an address it does not take, or, for a FOLDER taken by its
// text, once the file system was asked about the path.
inline void compareStartFolder(const QString &folder, const QString &fallback, const QString &path,
                               const QString &warning)
{
    const StartFolder start = startFolder(folder, fallback);
    QCOMPARE(start.path, path);
    // The window asks the file system only for a FOLDER taken by its text.
    const bool asked = !folder.isEmpty() && start.warning.isEmpty();
    QCOMPARE(asked ? startFolderWarning(start.path) : start.warning, warning);
}
