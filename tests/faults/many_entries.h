// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QStringList>

// Long names, so a few thousand entries make a page far larger than a small disk.
inline QStringList manyEntries(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("фотография_с_длинным_именем_%1.jpg").arg(i, 6, 10, QLatin1Char('0')));
    return names;
}
