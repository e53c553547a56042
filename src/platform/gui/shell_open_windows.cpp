// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/gui/shell_open.h"

#include "platform/shell_execute.h"

#include <QDir>

bool ShellOpen(const QString &target)
{
    return platform::shellExecuteOpen(isShellAddress(target) ? target : QDir::toNativeSeparators(target));
}
