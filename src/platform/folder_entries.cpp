#include "platform/folder_entries.h"

#include <QByteArrayView>
#include <QFile>

#ifdef Q_OS_LINUX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#else
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#endif

namespace platform {

namespace {

bool wants(EntryKinds kinds, EntryKinds kind)
{
    return (static_cast<int>(kinds) & static_cast<int>(kind)) != 0;
}

} // namespace

#ifdef Q_OS_LINUX

FolderEntries readFolderEntries(const QString &folder, EntryKinds kinds, const std::atomic_bool *stop)
{
    FolderEntries result;
    const bool wantFiles = wants(kinds, EntryKinds::Files);
    const bool wantFolders = wants(kinds, EntryKinds::Folders);

    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return result;
    result.readable = true;
    const int dirFd = dirfd(dir);

    while (const dirent *entry = readdir(dir)) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;

        // The entry's type from the folder itself where the file system gives it, so a large folder
        // of plain files needs no stat per file.
        bool isFile = false;
        bool isFolder = false;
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
        if (type == DT_REG) {
            isFile = true;
        } else if (type == DT_DIR) {
            isFolder = true;
        } else if (type == DT_LNK) {
            // A link counts as what it points to; a dangling one is nothing.
            struct stat st;
            if (fstatat(dirFd, name, &st, 0) != 0)
                continue;
            isFile = S_ISREG(st.st_mode);
            isFolder = S_ISDIR(st.st_mode);
        }
        if (!(isFile && wantFiles) && !(isFolder && wantFolders))
            continue;

        const QByteArrayView bytes(name);
        if (!bytes.isValidUtf8()) {
            if (isFile && wantFiles)
                result.filesLeftOut.append(bytes.toByteArray());
            continue;
        }
        const QString text = QString::fromUtf8(bytes);
        if (isFile)
            result.files.append(text);
        else
            result.folders.append(text);
    }
    closedir(dir);
    return result;
}

#else

FolderEntries readFolderEntries(const QString &folder, EntryKinds kinds, const std::atomic_bool *stop)
{
    FolderEntries result;
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return result;
    result.readable = true;
    // Without QDir::System: no sockets, pipes, devices, dangling links or system files.
    QDir::Filters filters = QDir::Hidden | QDir::NoDotAndDotDot;
    if (wants(kinds, EntryKinds::Files))
        filters |= QDir::Files;
    if (wants(kinds, EntryKinds::Folders))
        filters |= QDir::Dirs;
    QDirIterator it(folder, filters);
    while (it.hasNext()) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir())
            result.folders.append(info.fileName());
        else
            result.files.append(info.fileName());
    }
    return result;
}

#endif

} // namespace platform
