// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/system_drives_os.h"

#include <QDir>

namespace platform {

Qt::CaseSensitivity pathCase()
{
    return Qt::CaseInsensitive;
}

// A drive letter without its medium shows in the volume's readiness, which state() asks next.
DriveState rootOpenState(const QString &)
{
    return DriveState::Ready;
}

DriveState mountedRootState(const QString &rootPath)
{
    return QDir(rootPath).isReadable() ? DriveState::Ready : DriveState::Failed;
}

} // namespace platform
