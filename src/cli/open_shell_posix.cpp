// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/open_shell.h"

#include <QProcess>

// Starts xdg-open detached; true means it started, not that the target opened.
bool OpenShell::open(const QString &target)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), {target});
}
