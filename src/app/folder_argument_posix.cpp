// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "app/folder_argument.h"

// Returns FOLDER unchanged: a quote at its end stays here.
QString folderArgument(const QString &argument)
{
    return argument;
}
