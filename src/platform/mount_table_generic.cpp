// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Systems without a mount table that can be read without asking the drives: the drive of a path is
// then told by its text alone.
#include "platform/mount_table.h"

namespace platform {

QList<MountPoint> readMountTable()
{
    return {};
}

} // namespace platform
