// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "support/earlier_orvanta_page.h"
#include "support/write_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>

// A file under a name of the store's temporary files, as a run finds it in the folder it writes into.
struct LeftoverCase
{
    const char *row; // what the case is
    QString name;
    QByteArray bytes;
    int ageInHours;
    bool removed; // by the run: only a leftover of ours a day old goes
};

// The start of a page of ours, as a run cut off in the middle of its store leaves it.
inline QByteArray cutOffPage()
{
    return earlierOrvantaPage().left(300);
}

// The user's own files under such names, which stay whatever their age and head, and our cut-off
// pages, which go once they are a day old. Once a run took any file of the name pattern a day old:
// ".orvanta-notes1" went.
inline QList<LeftoverCase> leftoverCases()
{
    const QByteArray cutPage = cutOffPage();
    return {
        {"the user's notes", QStringLiteral(".orvanta-notes1"), "data\n", 72, false},
        {"the user's backup", QStringLiteral(".orvanta-Backup"), "backup\n", 72, false},
        {"the user's report", QStringLiteral(".orvanta-Report"), "report\n", 72, false},
        {"an old file of the pattern that is not our page head", QStringLiteral(".orvanta-abc123"),
         "<html>\r\n<head>\r\n<title>Моя</title>\r\n", 72, false},
        {"our page head under a name not of the pattern", QStringLiteral(".orvanta-page.html"), cutPage, 72,
         false},
        {"our page cut off, an hour old", QStringLiteral(".orvanta-fresh1"), cutPage, 1, false},
        {"our page cut off, three days old", QStringLiteral(".orvanta-a1b2c3"), cutPage, 72, true},
    };
}

// Writes the bytes into the file at path, last changed ageInHours ago.
[[nodiscard]] inline bool writeLeftover(const QString &path, const QByteArray &bytes, int ageInHours)
{
    if (!writeFile(path, bytes))
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * ageInHours),
                            QFileDevice::FileModificationTime);
}
