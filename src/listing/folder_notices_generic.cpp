// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Systems without notices of a folder's changes: the lists read the folder again where they must be
// current.
#include "listing/folder_notices.h"

namespace listing {

std::unique_ptr<FolderNotices> folderNotices(const QString &)
{
    return nullptr;
}

} // namespace listing
