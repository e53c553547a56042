// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/folder_lookups.h"

#include "listing/folder_entries.h"
#include "listing/name_index.h"
#include "page/entry_names.h"
#include "page/written_by_orvanta.h"
#include "platform/atomic_page_file.h"
#include "platform/file_kind.h"
#include "platform/path_separator.h"

#include <QFileInfo>

namespace run {

namespace {

// Fewer names than this are looked at one by one: a read of a large folder costs more.
constexpr qsizetype oneByOne = 256;

} // namespace

EntryCheck SystemFolderLookups::checkEntries(const QString &folder, const EntryNames &names)
{
    EntryCheck check;
    if (names.isEmpty() || !QFileInfo(folder).isDir())
        return check;
    if (names.size() < oneByOne) {
        // A link counts as there only while its target is.
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString name = names.at(i).toString();
            if (!QFileInfo::exists(platform::pathInFolder(folder, name)))
                check.gone.append(name);
        }
        return check;
    }
    NameTable present;
    QStringList candidates;
    const QLatin1String ours(platform::temporaryPrefix);
    // A name that a folder took counts as there, as it does one by one.
    listing::visitFolderEntries(folder, listing::EntryKinds::FilesAndFolders,
                                [&](QStringView name, listing::EntryKinds kind) {
                                    present.append(name);
                                    if (kind == listing::EntryKinds::Files && name.startsWith(ours))
                                        candidates.append(name.toString());
                                });
    const NameIndex index(std::move(present));
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!index.contains(names.at(i)))
            check.gone.append(names.at(i).toString());
    }
    check.leftoverCandidates = candidates;
    return check;
}

bool SystemFolderLookups::replacesForeignFile(const QString &targetPath)
{
    return run::replacesForeignFile(targetPath);
}

bool replacesForeignFile(const QString &targetPath)
{
    // A page of ours is replaced without a question, as always; any other file of that name may be the
    // user's own work.
    const platform::NameKind existing = platform::nameKind(targetPath);
    return (existing == platform::NameKind::File || existing == platform::NameKind::Link) &&
           !writtenByOrvanta(targetPath);
}

} // namespace run
