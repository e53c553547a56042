// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/open_shell.h"

#include "platform/shell_execute.h"

#include <QDir>

// Gives the shell the path with backslashes in place of Qt's forward slashes.
bool OpenShell::open(const QString &target)
{
    return platform::shellExecuteOpen(QDir::toNativeSeparators(target));
}
