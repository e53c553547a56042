// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "app/folder_argument.h"

// Swaps one closing quote for a backslash, so `c:"` becomes `c:\`; other text is returned
// unchanged.
QString folderArgument(const QString &argument)
{
    if (!argument.endsWith(QLatin1Char('"')))
        return argument;
    QString folder = argument;
    folder.back() = QLatin1Char('\\');
    return folder;
}
