// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/folder_listing.h"

#include "listing/folder_entries.h"
#include "listing/folder_reader.h"
#include "listing/name_pattern.h"

namespace listing {

FolderListing listFolder(const QString &folder, const QString &pattern)
{
    FolderListing listing;
    const NameTable names =
        readFileNames(folder, listing.leftOut, &listing.readable, nullptr, &listing.failure);
    const std::vector<int> rows = matchingIndexes(names, NamePattern(pattern));
    listing.files.reserve(qsizetype(rows.size()));
    for (const int row : rows)
        listing.files.append(names.string(row));
    return listing;
}

NameTable readFileNames(const QString &folder, QList<QByteArray> &leftOut, bool *readable,
                        const std::atomic_bool *stop, QString *failure)
{
    return readFileNames(*systemFolderReader(), folder, leftOut, readable, stop, failure);
}

NameTable readFileNames(FolderReader &reader, const QString &folder, QList<QByteArray> &leftOut,
                        bool *readable, const std::atomic_bool *stop, QString *failure)
{
    NameTable names;
    const bool opened = reader.visit(
        folder, EntryKinds::Files, [&names](QStringView name, EntryKinds) { names.append(name); }, stop,
        [&leftOut](QByteArrayView name, EntryKinds) { leftOut.append(name.toByteArray()); }, failure);
    if (readable)
        *readable = opened;
    if (stop && stop->load())
        return names;
    names.sort();
    return names;
}

std::vector<int> matchingIndexes(const NameTable &names, const NamePattern &pattern)
{
    std::vector<int> rows;
    rows.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (pattern.matches(names.at(i)))
            rows.push_back(int(i));
    }
    return rows;
}

} // namespace listing
