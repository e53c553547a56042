// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/folder_identity.h"

#include <QFileInfo>

FolderIdentity FolderIdentity::identify(const QString &path, bool followLinks)
{
    FolderIdentity result;
    const QFileInfo info(path);
    if (!followLinks && (info.isSymLink() || info.isJunction())) {
        result.kind = FolderIdentity::Link;
        return result;
    }
    if (!info.exists()) {
        result.kind = FolderIdentity::Gone;
        result.reason = QStringLiteral("Не удаётся найти указанный путь");
        return result;
    }
    if (!info.isDir()) {
        result.kind = FolderIdentity::NotAFolder;
        return result;
    }
    result.kind = FolderIdentity::Folder;
    // Names on Windows are compared without regard to case, so the key is too.
    result.key = info.canonicalFilePath().toCaseFolded().toUtf8();
    return result;
}
