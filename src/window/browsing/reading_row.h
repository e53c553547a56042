// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

// The greyed row that the folder and file lists show while a folder is still being read.
inline QString readingRowText()
{
    return QStringLiteral("Чтение папки…");
}
