// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/browsing/file_list.h"

#include <QStringList>

// The items of the file list, in list order.
inline QStringList itemsOf(const FileList &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names.append(list.item(i));
    return names;
}
