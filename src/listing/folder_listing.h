// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/name_table.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

class NamePattern;

namespace listing {

class FolderReader;

// What listing one folder gives: the names of its files that match, in list order, as the file list
// of the window shows them.
struct FolderListing
{
    NameTable names;       // every file of the folder, in list order
    std::vector<int> rows; // the files that match: indexes into names, rising
    // The files left out because their names are not valid UTF-8, as the bytes the folder holds.
    QList<QByteArray> leftOut;
    bool readable = false; // false when the folder could not be opened
    QString failure;       // the system's reason when it could not

    qsizetype count() const { return qsizetype(rows.size()); }
    QStringView at(qsizetype row) const { return names.at(rows[size_t(row)]); }
    // The files that match, as texts of their own.
    QStringList files() const;
};

// Lists the files of folder that match pattern (a ";"-separated list of wildcards, see NamePattern) in
// list order: hidden files included, folders, sockets, pipes, devices and dangling links not. The
// window's file list and orvanta-page both list a folder through this, so a page written by either
// holds the same files in the same order.
FolderListing listFolder(const QString &folder, const QString &pattern);

// The steps of listFolder, for the file list that reads on a thread of its own and filters the names
// it holds again for each new pattern.

// Every file name of the folder, in list order; they are put in order while the folder is read. When
// stop becomes true the read ends early and gives no names. leftOut gets the names that are not valid
// UTF-8; failure, where given, the system's reason when the folder could not be opened.
NameTable readFileNames(const QString &folder, QList<QByteArray> &leftOut, bool *readable = nullptr,
                        const std::atomic_bool *stop = nullptr, QString *failure = nullptr);
// The same through the reader given.
NameTable readFileNames(FolderReader &reader, const QString &folder, QList<QByteArray> &leftOut,
                        bool *readable = nullptr, const std::atomic_bool *stop = nullptr,
                        QString *failure = nullptr);

// The indexes of the names that the pattern matches, rising.
std::vector<int> matchingIndexes(const NameTable &names, const NamePattern &pattern);

} // namespace listing
