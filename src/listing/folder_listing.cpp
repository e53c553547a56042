// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/folder_listing.h"

#include "listing/folder_entries.h"
#include "listing/folder_reader.h"
#include "listing/name_pattern.h"
#include "listing/name_sorter.h"

namespace listing {

// Each text is a copy, so the list stays valid after the listing and its names are gone.
QStringList FolderListing::files() const
{
    QStringList texts;
    texts.reserve(count());
    for (qsizetype row = 0; row < count(); ++row)
        texts.append(at(row).toString());
    return texts;
}

FolderListing listFolder(const QString &folder, const QString &pattern)
{
    FolderListing listing;
    // A folder that cannot be opened gives no names and so no rows; readable and failure tell it
    // apart from a folder without files.
    listing.names = readFileNames(folder, listing.leftOut, &listing.readable, nullptr, &listing.failure);
    listing.rows = matchingIndexes(listing.names, NamePattern(pattern));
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
    NameSorter sorter;
    // The bytes of a left-out name are copied because the view may point into a block that the
    // next read overwrites.
    const bool opened = reader.visit(
        folder, EntryKinds::Files, [&sorter](QStringView name, EntryKinds) { sorter.add(name); }, stop,
        [&leftOut](QByteArrayView name, EntryKinds) { leftOut.append(name.toByteArray()); }, failure);
    if (readable)
        *readable = opened;
    // A visit cut short by stop can still return true, so the flag is checked again: part of a
    // folder must not pass for all of it.
    if (stop && stop->load())
        return NameTable();
    return sorter.sorted();
}

std::vector<int> matchingIndexes(const NameTable &names, const NamePattern &pattern)
{
    std::vector<int> rows;
    rows.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        // With *.png, the names a.png, b.txt, c.png give rows 0 and 2.
        if (pattern.matches(names.at(i)))
            rows.push_back(int(i));
    }
    return rows;
}

} // namespace listing
