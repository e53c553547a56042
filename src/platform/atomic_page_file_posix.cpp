// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/atomic_page_file.h"

#include "platform/atomic_page_file_unnamed.h"
#include "platform/atomic_page_file_write_back.h"
#include "platform/descriptor_posix.h"
#include "platform/file_kind_posix.h"
#include "platform/store_in_progress.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

// Random letters after the prefix: ".orvanta-" and six of these make a name of 15 bytes.
constexpr char16_t nameLetters[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QString reason(int error)
{
    return qt_error_string(error);
}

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

// The names in the open folder that begin as ours do.
QStringList readCandidates(int folder)
{
    QStringList names;
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return names;
    DIR *entries = ::fdopendir(copy);
    if (!entries) {
        ::close(copy);
        return names;
    }
    while (const dirent *entry = ::readdir(entries)) {
        if (std::strncmp(entry->d_name, temporaryPrefix, sizeof(temporaryPrefix) - 1) == 0)
            names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(entries);
    return names;
}

bool sameFile(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// True when the name in the folder holds a leftover that is ours beyond doubt: a regular file of this
// user, a day old, whose first bytes prove it ours. It is looked at before it is opened (opening a
// device can have effects of its own) and again after it is read, so that a file put under the name
// meanwhile is not taken for the one that was read.
bool isOurLeftover(int folder, const char *name, const Leftovers &leftovers, time_t dayAgo)
{
    struct stat found;
    if (::fstatat(folder, name, &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(found.st_mode) ||
        found.st_uid != ::geteuid() || found.st_mtime >= dayAgo)
        return false;
    Descriptor file(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat opened;
    if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !sameFile(found, opened))
        return false;
    const std::optional<QByteArray> start = readStart(file.get(), leftoverStartBytes);
    if (!start || !leftovers.provesOurs(QByteArrayView(*start)))
        return false;
    struct stat now;
    return ::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(found, now);
}

// Removes what an earlier run left behind under our temporary names and proves ours; nothing else.
void removeLeftovers(int folder, const Leftovers &leftovers)
{
    const QStringList names = atomic_file::leftoverNames(
        leftovers, [folder] { return readCandidates(folder); }, nameLetters);
    const time_t dayAgo = std::time(nullptr) - time_t(atomic_file::staleAfterSeconds);
    for (const QString &name : names) {
        const QByteArray encoded = QFile::encodeName(name);
        if (isOurLeftover(folder, encoded.constData(), leftovers, dayAgo))
            ::unlinkat(folder, encoded.constData(), 0);
    }
}

// Gives take fresh temporary names until it succeeds with one (a result of 0 or more) or fails for
// another reason than a name that is taken already (-1 with errno set): its result, with the name it
// took in *name.
template <typename Take> int onFreshName(QByteArray *name, const Take &take)
{
    for (int attempt = 0; attempt < atomic_file::nameAttempts; ++attempt) {
        const QByteArray candidate = atomic_file::randomName(nameLetters).toLatin1();
        const int result = take(candidate.constData());
        if (result >= 0) {
            *name = candidate;
            return result;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// A new temporary file of ours with a name in the folder, or -1 with errno set. O_EXCL with O_NOFOLLOW:
// a name that anything (a link too) holds already is never opened, a fresh name is tried instead.
int createNamed(int folder, mode_t mode, QByteArray *name)
{
    return onFreshName(name, [folder, mode](const char *candidate) {
        return ::openat(folder, candidate, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                        mode);
    });
}

// Names the unnamed file under a fresh temporary name: 0, or -1 with errno set.
int nameTemporary(int file, int folder, QByteArray *name)
{
    return onFreshName(name, [file, folder](const char *candidate) {
        return atomic_file::nameUnnamed(file, folder, candidate);
    });
}

// The system or the file system has no unnamed files, or cannot name one here.
bool unnamedRefused(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

bool unnamedNotNameable(int error)
{
    return error == ENOENT || error == EPERM || error == EOPNOTSUPP;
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

// Puts the whole bytes in place of the file's content and syncs them; false with errno set.
bool replaceContent(int fd, const QByteArray &bytes)
{
    return writeWhole(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// The fallback for a folder that takes no new files (a folder of someone else's in which the page was
// given to the user). There is no atomic way in such a folder: a rename, the only step that swaps a
// whole file for another, needs a new name in the folder, which it refuses. So the existing page is
// written in place, which a reader may see half-written. It is taken only in that case, only once the
// whole page is built in memory and the old one read into memory, and only when the disk has room for
// all of it. Should the write fail (a file size limit, a disk error), the old bytes are written back.
// A kill during the write cannot be undone: no step of the process runs after it, so the page is left
// half old, half new. orvanta-page waits for the write before it ends on an interruption. The inode
// stays, and with it the page's owner and permissions.
QString writeInPlace(int folder, const QByteArray &name, const FileContent &content, int refused)
{
    // O_NONBLOCK: should a pipe have taken the name meanwhile, this fails at once instead of waiting.
    // Opened for reading too: a page that could not be written back after a failure is not written.
    Descriptor page(
        ::openat(folder, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (page.get() < 0)
        return reason(refused);
    struct stat found;
    if (::fstat(page.get(), &found) != 0)
        return reason(errno);
    if (!S_ISREG(found.st_mode))
        return atomic_file::refusal(kindOfMode(found.st_mode));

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
    const std::optional<QByteArray> old = readStart(page.get(), qint64(found.st_size));
    if (!old)
        return reason(errno);

    const StoreInProgress inPlace;
    if (!replaceContent(page.get(), bytes)) {
        const QString failure = reason(errno);
        if (!replaceContent(page.get(), *old))
            return atomic_file::notRestored(failure, reason(errno));
        return failure;
    }
    if (page.close() != 0)
        return reason(errno);
    return QString();
}

// The temporary file as the content's writer sees it: each piece goes on to the file, and at the
// writer's word (startWriteBack) the system is asked to begin writing what came so far to the disk.
class WrittenBackFile : public QIODevice
{
public:
    explicit WrittenBackFile(QFile &file) : m_file(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    void startWriteBack()
    {
        if (m_written > m_writtenBack)
            atomic_file::startWriteBack(m_file.handle(), m_writtenBack, m_written - m_writtenBack);
        m_writtenBack = m_written;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 written = m_file.write(data, size);
        if (written < 0) {
            setErrorString(m_file.errorString());
            return -1;
        }
        m_written += written;
        return written;
    }

private:
    QFile &m_file;
    qint64 m_written = 0;
    qint64 m_writtenBack = 0; // the system was asked to write the file up to here
};

// How writing into a temporary file ended.
enum class Written
{
    Stored,
    Failed,
    NotNameable // an unnamed file that cannot be given a name here
};

// Writes the content into the open temporary file, gives it the old file's owner and permissions,
// syncs it, names it (when it has no name yet) and renames it over the name.
Written storeThrough(int folder, Descriptor &temporary, QByteArray temporaryName, const PathParts &parts,
                     const FileContent &content, const struct stat *old, QString *error)
{
    std::optional<StoreInProgress> record;
    if (!temporaryName.isEmpty())
        record.emplace(folder, QFile::decodeName(temporaryName));
    const auto fail = [&](const QString &failure) {
        if (!temporaryName.isEmpty())
            ::unlinkat(folder, temporaryName.constData(), 0);
        *error = failure;
        return Written::Failed;
    };

    {
        QFile file;
        // Unbuffered: the content's writer gathers blocks itself, and a buffer here could fail to
        // flush at close without anyone noticing.
        if (!file.open(temporary.get(), QIODevice::WriteOnly | QIODevice::Unbuffered,
                       QFileDevice::DontCloseHandle))
            return fail(file.errorString());
        WrittenBackFile writtenBack(file);
        const QString failure = content(writtenBack);
        if (!failure.isEmpty())
            return fail(failure);
    }

    if (old) {
        // Owner and group first: a change of owner may clear permission bits.
        if (::geteuid() == 0 && ::fchown(temporary.get(), old->st_uid, old->st_gid) != 0)
            return fail(reason(errno));
        if (::fchmod(temporary.get(), old->st_mode & 0777) != 0)
            return fail(reason(errno));
    }
    if (::fsync(temporary.get()) != 0)
        return fail(reason(errno));
    if (temporaryName.isEmpty()) {
        // A new page needs no name of its own first: it is linked under the page's name at once. That
        // fails where a file has come under the name meanwhile, and the file then takes the usual way.
        if (!old && atomic_file::nameUnnamed(temporary.get(), folder, parts.name.constData()) == 0) {
            // The bytes were synced before the link, so a close that fails now cannot lose them.
            temporary.close();
            return Written::Stored;
        }
        if (nameTemporary(temporary.get(), folder, &temporaryName) != 0) {
            const int failed = errno;
            if (unnamedNotNameable(failed))
                return Written::NotNameable;
            return fail(reason(failed));
        }
        record.emplace(folder, QFile::decodeName(temporaryName));
    }
    if (temporary.close() != 0)
        return fail(reason(errno));
    if (::renameat(folder, temporaryName.constData(), folder, parts.name.constData()) != 0)
        return fail(reason(errno));
    return Written::Stored;
}

} // namespace

void startWriteBack(QIODevice &device)
{
    if (auto *file = dynamic_cast<WrittenBackFile *>(&device))
        file->startWriteBack();
}

QString storeFileAtomically(const QString &path, const FileContent &content, const Leftovers &leftovers)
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
        const QString refused = atomic_file::refusal(kindOfMode(old.st_mode));
        if (!refused.isEmpty())
            return refused;
        replacesFile = S_ISREG(old.st_mode);
    } else if (errno != ENOENT) {
        return reason(errno);
    }

    removeLeftovers(folder.get(), leftovers);

    // A replaced page gets its permissions from the old one, so it starts private; a new one gets the
    // usual permissions of a new file (the user's umask).
    const mode_t mode = replacesFile ? 0600 : 0666;
    bool unnamed = true;
    while (true) {
        QByteArray temporaryName;
        Descriptor temporary(unnamed ? atomic_file::openUnnamed(folder.get(), mode) : -1);
        if (temporary.get() < 0 && (!unnamed || unnamedRefused(errno))) {
            unnamed = false;
            temporary.reset(createNamed(folder.get(), mode, &temporaryName));
        }
        if (temporary.get() < 0) {
            const int refused = errno;
            if ((refused == EACCES || refused == EPERM) && replacesFile)
                return writeInPlace(folder.get(), parts.name, content, refused);
            return reason(refused);
        }
        QString error;
        const Written written = storeThrough(folder.get(), temporary, temporaryName, parts, content,
                                             replacesFile ? &old : nullptr, &error);
        if (written == Written::NotNameable) {
            unnamed = false;
            continue;
        }
        if (written == Written::Failed)
            return error;
        break;
    }
    // The page is in place now; the sync makes the new name last through a power cut. Some file
    // systems cannot sync a folder, and the page is stored either way, so a failure here is not one
    // of the run.
    ::fsync(folder.get());
    return QString();
}

} // namespace platform
