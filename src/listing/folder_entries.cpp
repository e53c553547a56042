// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/folder_entries.h"

namespace listing {

// Gathers a folder's entries into lists through one visit, copying each name because the visitor's
// views end with the call; no stop flag is passed, and a folder that cannot be opened leaves
// readable false.
FolderEntries readFolderEntries(const QString &folder, EntryKinds kinds)
{
    FolderEntries result;
    result.readable = visitFolderEntries(
        folder, kinds,
        [&result](QStringView name, EntryKinds kind) {
            (kind == EntryKinds::Files ? result.files : result.folders).append(name.toString());
        },
        nullptr,
        [&result](QByteArrayView name, EntryKinds kind) {
            (kind == EntryKinds::Files ? result.filesLeftOut : result.foldersLeftOut)
                .append(name.toByteArray());
        },
        &result.failure);
    return result;
}

} // namespace listing
