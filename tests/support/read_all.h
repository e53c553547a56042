// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Every byte of the file; empty when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
