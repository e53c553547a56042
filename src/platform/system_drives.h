#pragma once

#include "platform/drives.h"

namespace platform {

// The mounted file systems as QStorageInfo reports them. Pseudo file systems and mounts whose root is
// not a folder (single files bound into a container) are left out, since there is nothing to browse.
class SystemDrives : public Drives
{
public:
    QList<Drive> drives() override;
    DriveState state(const QString &rootPath) override;
    // The drive whose root is the longest leading part of the path, by the text of the path and of
    // the mount table, so it asks no file system and also answers for a folder that has gone; the
    // root file system when no other one holds it.
    QString driveOf(const QString &path) override;
    // The drive's root: the process never changes its working folder, so there is no other.
    QString currentFolder(const QString &rootPath) override;
};

} // namespace platform
