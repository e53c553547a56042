// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/system_drives_os.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>

namespace platform {

Qt::CaseSensitivity pathCase()
{
    return Qt::CaseSensitive;
}

// The reason opendir gives tells a drive without its medium from one that cannot be read.
DriveState rootOpenState(const QString &rootPath)
{
    DIR *dir = opendir(QFile::encodeName(rootPath).constData());
    if (!dir) {
        switch (errno) {
#ifdef ENOMEDIUM
        case ENOMEDIUM:
#endif
        case ENXIO:
        case ENODEV:
        case EIO:
        case ENOENT: // the mount folder itself has gone with the device
            return DriveState::NotReady;
        default:
            return DriveState::Failed;
        }
    }
    closedir(dir);
    return DriveState::Ready;
}

// The root folder opened already in rootOpenState.
DriveState mountedRootState(const QString &)
{
    return DriveState::Ready;
}

} // namespace platform
