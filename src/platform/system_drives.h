// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/drives.h"

namespace platform {

// The machine's drives. On Windows its drive letters, ready or not ("c:", roots "C:/"). Elsewhere the
// mounted file systems as QStorageInfo reports them: pseudo file systems and mounts whose root is not a
// folder (single files bound into a container) are left out, since there is nothing to browse.
class SystemDrives : public Drives
{
public:
    QList<Drive> drives() override;
    DriveState state(const QString &rootPath) override;
    // Windows: the drive of the path's letter. Elsewhere the drive whose root is the longest leading
    // part of the path, by the text of the path and of the mount table, so it asks no file system and
    // also answers for a folder that has gone; the root file system when no other one holds it.
    QString driveOf(const QString &path) override;
    // Windows: the drive's current folder as the system keeps it for the process. Elsewhere the
    // drive's root: the process never changes its working folder, so there is no other.
    QString currentFolder(const QString &rootPath) override;
    // Windows: the drive letter and colon, "c:", as Windows shows it. Elsewhere the mount path.
    QString labelOf(const QString &rootPath) override;

    // Where the window starts: "C:/" on Windows, or the system drive where there is no c:; the root
    // folder elsewhere.
    static QString startFolder();
};

} // namespace platform
