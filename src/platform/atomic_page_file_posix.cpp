// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/atomic_page_file.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

// Random letters after the prefix: ".orvanta-" and six of these make a name of 15 bytes.
constexpr char nameLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int randomLetters = 6;
constexpr time_t staleAfterSeconds = 24 * 60 * 60;

QString reason(int error)
{
    return qt_error_string(error);
}

NameKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return NameKind::File;
    if (S_ISLNK(mode))
        return NameKind::Link;
    if (S_ISDIR(mode))
        return NameKind::Folder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return NameKind::Device;
    if (S_ISFIFO(mode))
        return NameKind::Pipe;
    if (S_ISSOCK(mode))
        return NameKind::Socket;
    return NameKind::Other;
}

// Closes a descriptor on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    // Closes now, so that an error of the close can be told (some network file systems report a
    // failed write only there). Returns 0 or -1 with errno set.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

// The folder part and the last name of a path.
struct PathParts
{
    QByteArray folder;
    QByteArray name;
};

PathParts split(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const qsizetype slash = encoded.lastIndexOf('/');
    if (slash < 0)
        return {QByteArrayLiteral("."), encoded};
    return {slash == 0 ? QByteArrayLiteral("/") : encoded.left(slash), encoded.mid(slash + 1)};
}

bool isTemporaryName(const char *name)
{
    const qsizetype prefix = sizeof(temporaryPrefix) - 1;
    if (std::strncmp(name, temporaryPrefix, prefix) != 0 ||
        std::strlen(name) != size_t(prefix + randomLetters))
        return false;
    for (const char *letter = name + prefix; *letter; ++letter) {
        if (!std::strchr(nameLetters, *letter))
            return false;
    }
    return true;
}

// Removes temporary files of ours that a run killed while writing left behind: regular files of this
// user, named as ours, not changed for a day (a run going on now in another instance is younger).
void removeStaleTemporaries(int folder)
{
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return;
    DIR *entries = ::fdopendir(copy);
    if (!entries) {
        ::close(copy);
        return;
    }
    const time_t dayAgo = std::time(nullptr) - staleAfterSeconds;
    const uid_t user = ::geteuid();
    while (const dirent *entry = ::readdir(entries)) {
        if (!isTemporaryName(entry->d_name))
            continue;
        struct stat found;
        if (::fstatat(folder, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(found.st_mode) &&
            found.st_uid == user && found.st_mtime < dayAgo)
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

// A new temporary file of ours in the folder, or -1 with errno set. O_EXCL with O_NOFOLLOW: a name
// that anything (a link too) holds already is never opened, a fresh name is tried instead.
int createTemporary(int folder, mode_t mode, QByteArray *name)
{
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        QByteArray candidate(temporaryPrefix);
        for (int i = 0; i < randomLetters; ++i)
            candidate += nameLetters[QRandomGenerator::global()->bounded(int(sizeof(nameLetters) - 1))];
        const int fd = ::openat(folder, candidate.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

bool writeWhole(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    off_t offset = 0;
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(left), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        offset += written;
        left -= written;
    }
    return true;
}

// The fallback for a folder that takes no new files (a folder of someone else's in which the page was
// given to the user): the only way left is to write the existing page in place, which a reader may see
// half-written and which a failure leaves broken. So it is taken only in that case, only once the whole
// page is built in memory, and only when the disk has room for all of it, so that no full disk can cut
// it off halfway. The inode stays, and with it the page's owner and permissions.
QString writeInPlace(int folder, const QByteArray &name, const FileContent &content, int refused)
{
    // O_NONBLOCK: should a pipe have taken the name meanwhile, this fails at once instead of waiting.
    Descriptor page(
        ::openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (page.get() < 0)
        return reason(refused);
    struct stat found;
    if (::fstat(page.get(), &found) != 0)
        return reason(errno);
    if (!S_ISREG(found.st_mode))
        return atomic_file::refusal(kindOf(found.st_mode));

    QString error;
    const QByteArray bytes = atomic_file::inMemory(content, &error);
    if (!error.isEmpty())
        return error;
    // As much room as the whole page, not only its growth: a file system that copies on write needs
    // new room for every block written, also over old ones.
    struct statvfs disk;
    if (::fstatvfs(page.get(), &disk) != 0)
        return reason(errno);
    const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    if (free < bytes.size())
        return atomic_file::noRoom(bytes.size(), free);

    if (!writeWhole(page.get(), bytes) || ::ftruncate(page.get(), off_t(bytes.size())) != 0 ||
        ::fsync(page.get()) != 0 || page.close() != 0)
        return reason(errno);
    return QString();
}

} // namespace

NameKind nameKind(const QString &path)
{
    struct stat found;
    if (::lstat(QFile::encodeName(path).constData(), &found) == 0)
        return kindOf(found.st_mode);
    return errno == ENOENT ? NameKind::Missing : NameKind::Unknown;
}

std::optional<QByteArray> readFileStart(const QString &path, qint64 maxBytes)
{
    const QByteArray encoded = QFile::encodeName(path);
    // Looked at before it is opened: opening a device can have effects of its own.
    struct stat found;
    if (::stat(encoded.constData(), &found) != 0 || !S_ISREG(found.st_mode))
        return std::nullopt;
    Descriptor file(::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0 || ::fstat(file.get(), &found) != 0 || !S_ISREG(found.st_mode))
        return std::nullopt;
    QByteArray bytes(maxBytes, Qt::Uninitialized);
    qint64 used = 0;
    while (used < maxBytes) {
        const ssize_t got = ::read(file.get(), bytes.data() + used, size_t(maxBytes - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        used += got;
    }
    bytes.truncate(used);
    return bytes;
}

QString storeFileAtomically(const QString &path, const FileContent &content)
{
    const PathParts parts = split(path);
    // Everything goes relative to the open folder, so the temporary name never has to fit into a
    // path: a page whose path is near the system's limit is replaced as well.
    Descriptor folder(::open(parts.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return reason(errno);

    struct stat old;
    bool replacesFile = false;
    if (::fstatat(folder.get(), parts.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        const QString refused = atomic_file::refusal(kindOf(old.st_mode));
        if (!refused.isEmpty())
            return refused;
        replacesFile = S_ISREG(old.st_mode);
    } else if (errno != ENOENT) {
        return reason(errno);
    }

    removeStaleTemporaries(folder.get());

    // A replaced page gets its permissions from the old one, so it starts private; a new one gets the
    // usual permissions of a new file (the user's umask).
    QByteArray temporaryName;
    Descriptor temporary(createTemporary(folder.get(), replacesFile ? 0600 : 0666, &temporaryName));
    if (temporary.get() < 0) {
        const int refused = errno;
        if ((refused == EACCES || refused == EPERM) && replacesFile)
            return writeInPlace(folder.get(), parts.name, content, refused);
        return reason(refused);
    }

    const auto fail = [&](const QString &error) {
        ::unlinkat(folder.get(), temporaryName.constData(), 0);
        return error;
    };

    QString error;
    {
        QFile file;
        // Unbuffered: the content's writer gathers blocks itself, and a buffer here could fail to
        // flush at close without anyone noticing.
        if (!file.open(temporary.get(), QIODevice::WriteOnly | QIODevice::Unbuffered,
                       QFileDevice::DontCloseHandle))
            return fail(file.errorString());
        error = content(file);
    }
    if (!error.isEmpty())
        return fail(error);

    if (replacesFile) {
        // Owner and group first: a change of owner may clear permission bits.
        if (::geteuid() == 0 && ::fchown(temporary.get(), old.st_uid, old.st_gid) != 0)
            return fail(reason(errno));
        if (::fchmod(temporary.get(), old.st_mode & 0777) != 0)
            return fail(reason(errno));
    }
    if (::fsync(temporary.get()) != 0 || temporary.close() != 0)
        return fail(reason(errno));
    if (::renameat(folder.get(), temporaryName.constData(), folder.get(), parts.name.constData()) != 0)
        return fail(reason(errno));
    // The page is in place now; the sync makes the new name last through a power cut. Some file
    // systems cannot sync a folder, and the page is stored either way, so a failure here is not one
    // of the run.
    ::fsync(folder.get());
    return QString();
}

} // namespace platform
