// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Folder reading on Linux: the entries straight from readdir, so that names which are not valid UTF-8
// can be told apart and a large folder of plain files needs no stat per file.
#include "listing/folder_entries.h"

#include <QByteArrayView>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace listing {

bool visitFolderEntries(const QString &folder, EntryKinds kinds, const EntryVisitor &take,
                        const std::atomic_bool *stop, const LeftOutVisitor &leftOut, QString *failure)
{
    const bool wantFiles = wantsKind(kinds, EntryKinds::Files);
    const bool wantFolders = wantsKind(kinds, EntryKinds::Folders);

    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        if (failure)
            *failure = qt_error_string(errno);
        return false;
    }
    const int dirFd = dirfd(dir);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    std::vector<QChar> text;

    while (const dirent *entry = readdir(dir)) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;

        // The entry's type from the folder itself where the file system gives it, so a large folder
        // of plain files needs no stat per file.
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISLNK(st.st_mode))
                type = DT_LNK;
            else if (S_ISREG(st.st_mode))
                type = DT_REG;
            else if (S_ISDIR(st.st_mode))
                type = DT_DIR;
            else
                continue;
        }
        bool isFile = type == DT_REG;
        bool isFolder = type == DT_DIR;
        if (type == DT_LNK) {
            // A link counts as what it points to; a dangling one is nothing.
            struct stat st;
            if (fstatat(dirFd, name, &st, 0) != 0)
                continue;
            isFile = S_ISREG(st.st_mode);
            isFolder = S_ISDIR(st.st_mode);
        }
        if (!(isFile && wantFiles) && !(isFolder && wantFolders))
            continue;

        const QByteArrayView bytes(name, qsizetype(std::strlen(name)));
        if (!bytes.isValidUtf8()) {
            if (leftOut)
                leftOut(bytes, isFile ? EntryKinds::Files : EntryKinds::Folders);
            continue;
        }
        text.resize(size_t(decoder.requiredSpace(bytes.size())));
        const QChar *end = decoder.appendToBuffer(text.data(), bytes);
        take(QStringView(text.data(), end), isFile ? EntryKinds::Files : EntryKinds::Folders);
    }
    closedir(dir);
    return true;
}

} // namespace listing
