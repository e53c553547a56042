// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QDir>
#include <QList>
#include <QString>

namespace platform {

// One entry of the drive list: a mounted file system.
struct Drive
{
    QString rootPath; // where it is mounted, "/" for the root file system
    QString label;    // what the drive list shows: the mount path
};

enum class DriveState
{
    Ready,    // its root folder can be opened
    NotReady, // no medium, device gone or not answering
    Failed    // any other failure
};

// The machine's drives (mounted file systems). drives() and state() may block for as long as a drive
// that stopped answering does, so the window asks them on threads of their own, several at once;
// driveOf() and currentFolder() ask no file system and are answered at once on the window's thread.
class Drives
{
public:
    virtual ~Drives() = default;

    // In the order the drive list shows them; the root file system first.
    virtual QList<Drive> drives() = 0;

    // Whether the drive can be opened now.
    virtual DriveState state(const QString &rootPath) = 0;

    // Root path of the drive that holds the path.
    virtual QString driveOf(const QString &path) = 0;

    // The folder a drive opens on: its root, or the folder last used on it in this process.
    virtual QString currentFolder(const QString &rootPath) = 0;

    // What the drive list shows for a drive, also before the list of drives is in: its root path in
    // the system's form, unless the system names its drives otherwise.
    virtual QString labelOf(const QString &rootPath) { return QDir::toNativeSeparators(rootPath); }
};

} // namespace platform
