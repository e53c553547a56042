/*
 * Walks one folder and hands each wanted name to a callback while the read goes on, so no list is
 * built unless the caller builds one. The platform decides which body of visitFolderEntries is
 * built: a directory stream on Linux, QDirIterator elsewhere. Both give false when the folder
 * cannot be read, and true after an early stop too. readFolderEntries sits on top and gathers what
 * the callbacks receive into lists.
 */
#include "platform/folder_entries.h"

#include <QByteArrayView>
#include <QFile>

#ifdef Q_OS_LINUX
#include <QStringDecoder>

#include <cstring>
#include <vector>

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

// The kinds are bits: FilesAndFolders (3) & Folders (2) is 2, so wanted; Files (1) & Folders (2)
// is 0.
bool wants(EntryKinds kinds, EntryKinds kind)
{
    return (static_cast<int>(kinds) & static_cast<int>(kind)) != 0;
}

} // namespace

#ifdef Q_OS_LINUX

bool visitFolderEntries(const QString &folder, EntryKinds kinds, const EntryVisitor &take,
                        const std::atomic_bool *stop, const LeftOutVisitor &leftOut)
{
    const bool wantFiles = wants(kinds, EntryKinds::Files);
    const bool wantFolders = wants(kinds, EntryKinds::Folders);

    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    // Owned by dir: closedir ends it, so it must not be closed by itself. With it, fstatat finds a
    // bare name in this folder.
    const int dirFd = dirfd(dir);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Reused for every name, so the view given to take holds only during that call.
    std::vector<QChar> text;

    while (const dirent *entry = readdir(dir)) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        const char *name = entry->d_name;
        // Skips "." and ".." alone; ".profile" and "..x" go on.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;

        // The entry's type from the folder itself where the file system gives it, so a large folder
        // of plain files needs no stat per file.
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st;
            // Not following links here lets a link become DT_LNK and reach the branch below. An
            // entry deleted since readdir is skipped.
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
        // Sockets, pipes and devices have both flags false and end here.
        if (!(isFile && wantFiles) && !(isFolder && wantFolders))
            continue;

        const QByteArrayView bytes(name, qsizetype(std::strlen(name)));
        if (!bytes.isValidUtf8()) {
            // Only a wanted file is reported; a folder with such a name is passed over silently.
            if (isFile && wantFiles && leftOut)
                leftOut(bytes);
            continue;
        }
        // The required space is an upper bound, so the name ends at end, not at the buffer's size.
        text.resize(size_t(decoder.requiredSpace(bytes.size())));
        const QChar *end = decoder.appendToBuffer(text.data(), bytes);
        take(QStringView(text.data(), end), isFile ? EntryKinds::Files : EntryKinds::Folders);
    }
    closedir(dir);
    return true;
}

#else

bool visitFolderEntries(const QString &folder, EntryKinds kinds, const EntryVisitor &take,
                        const std::atomic_bool *stop, const LeftOutVisitor &leftOut)
{
    // Here every name the system gives has a text of its own, so no file is left out.
    Q_UNUSED(leftOut);
    const QDir dir(folder);
    // QDirIterator yields nothing for an unreadable folder, just as for an empty one, so the
    // difference must be found beforehand.
    if (!dir.exists() || !dir.isReadable())
        return false;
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
        // isDir follows links, so a link to a folder counts as a folder.
        take(info.fileName(), info.isDir() ? EntryKinds::Folders : EntryKinds::Files);
    }
    return true;
}

#endif

// Copies each name, since the views last only for the callback. With no stop flag the read runs to
// its end.
FolderEntries readFolderEntries(const QString &folder, EntryKinds kinds)
{
    FolderEntries result;
    result.readable = visitFolderEntries(
        folder, kinds,
        [&result](QStringView name, EntryKinds kind) {
            (kind == EntryKinds::Files ? result.files : result.folders).append(name.toString());
        },
        nullptr, [&result](QByteArrayView name) { result.filesLeftOut.append(name.toByteArray()); });
    return result;
}

} // namespace platform
