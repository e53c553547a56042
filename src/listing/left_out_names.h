// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace listing {

// What the user is told of the files of a folder that are left out because their names are not
// valid UTF-8: the folder, the first ten names and how many more.
QString leftOutMessage(const QString &folder, const QList<QByteArray> &names);

// The same for the folder's subfolders, which cannot be opened.
QString foldersLeftOutMessage(const QString &folder, const QList<QByteArray> &names);

} // namespace listing
