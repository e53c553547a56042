// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

struct MountPoint
{
    QString rootPath;    // where it is mounted
    QByteArray fileType; // the file system's type, "ext4", "proc", ...
};

// The mounted file systems as the system's mount table names them, without asking any of them
// anything, so a file system that stopped answering cannot hold the caller up. Empty where the
// system keeps no such table.
QList<MountPoint> readMountTable();

} // namespace platform
