// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/folder_lookups.h"

#include "page/written_by_orvanta.h"
#include "platform/file_kind.h"
#include "platform/missing_names.h"

#include <QFileInfo>

namespace run {

QStringList SystemFolderLookups::goneEntries(const QString &folder, const QStringList &names)
{
    if (names.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    return platform::missingNames(folder, names);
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
