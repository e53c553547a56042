// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/gui/shell_open.h"

#include <QDesktopServices>
#include <QUrl>

bool ShellOpen(const QString &target)
{
    // fromLocalFile keeps a "#" or "?" in a file's name; parsing it as an address would split
    // there.
    const QUrl url = isShellAddress(target) ? QUrl(target, QUrl::TolerantMode) : QUrl::fromLocalFile(target);
    return QDesktopServices::openUrl(url);
}
