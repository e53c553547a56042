// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/gui/desktop_shell.h"

#include "platform/gui/shell_open.h"

namespace platform {

// The target goes on unchanged; ShellOpen itself tells a path from an address.
bool DesktopShell::open(const QString &target)
{
    return ShellOpen(target);
}

} // namespace platform
