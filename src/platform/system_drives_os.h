// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/drives.h"

#include <QString>

// The parts of the mounted file systems' SystemDrives that differ by system; each system has its own
// source file for them. Windows, with its drive letters, has a SystemDrives of its own.
namespace platform {

// How paths compare on this system's file systems.
Qt::CaseSensitivity pathCase();

// What opening the drive's root folder tells before the mount table is asked: NotReady or Failed, or
// Ready when it opened or when this system tells nothing that way.
DriveState rootOpenState(const QString &rootPath);

// What reading the root folder of a mounted, ready drive tells.
DriveState mountedRootState(const QString &rootPath);

} // namespace platform
