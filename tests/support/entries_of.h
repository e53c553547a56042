// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// Every name in a folder, hidden and system ones included, in the order of the names.
inline QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}
