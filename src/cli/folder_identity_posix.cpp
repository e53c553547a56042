// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/folder_identity.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

// Looks at the path once and sorts it into a kind, with a key only for a folder and a reason only
// on failure. followLinks picks stat, which goes through a link, or lstat, which reports the link
// itself.
FolderIdentity FolderIdentity::identify(const QString &path, bool followLinks)
{
    FolderIdentity result;
    struct stat st;
    const QByteArray encoded = QFile::encodeName(path);
    if ((followLinks ? ::stat(encoded.constData(), &st) : ::lstat(encoded.constData(), &st)) != 0) {
        // Saved at once, since later calls may change errno. Errors other than the two below keep
        // the default kind, Unreachable.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            result.kind = FolderIdentity::Gone;
        result.reason = qt_error_string(error);
        return result;
    }
    if (S_ISLNK(st.st_mode)) {
        result.kind = FolderIdentity::Link;
        return result;
    }
    if (!S_ISDIR(st.st_mode)) {
        result.kind = FolderIdentity::NotAFolder;
        return result;
    }
    result.kind = FolderIdentity::Folder;
    // Inode numbers repeat across file systems, so the device is part of the key.
    const quint64 words[2] = {quint64(st.st_dev), quint64(st.st_ino)};
    result.key = QByteArray(reinterpret_cast<const char *>(words), sizeof words);
    return result;
}
