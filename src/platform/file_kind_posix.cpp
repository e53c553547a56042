// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/file_kind.h"

#include "platform/descriptor_posix.h"
#include "platform/file_kind_posix.h"
#include "platform/read_up_to.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Tells what kind of thing a path holds and reads the beginning of regular files. nameKind asks
// about the name itself and sorts the answer through kindOfMode, while readFileStart follows
// links, checks the kind before and after opening, and reads through readStart.
NameKind kindOfMode(mode_t mode)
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

std::optional<QByteArray> readStart(int fd, qint64 maxBytes)
{
    return readUpTo(maxBytes, [fd](char *into, qint64 wanted, qint64 offset) -> qint64 {
        for (;;) {
            const ssize_t got = ::pread(fd, into, size_t(wanted), off_t(offset));
            // A read that a signal interrupted is tried again; other errors go back as -1.
            if (got >= 0 || errno != EINTR)
                return got;
        }
    });
}

NameKind nameKind(const QString &path)
{
    struct stat found;
    if (::lstat(QFile::encodeName(path).constData(), &found) == 0)
        return kindOfMode(found.st_mode);
    // Just ENOENT counts as missing; a refused folder, for example, gives Unknown.
    return errno == ENOENT ? NameKind::Missing : NameKind::Unknown;
}

std::optional<QByteArray> readFileStart(const QString &path, qint64 maxBytes)
{
    const QByteArray encoded = QFile::encodeName(path);
    // Looked at before it is opened: opening a device can have effects of its own.
    struct stat found;
    if (::stat(encoded.constData(), &found) != 0 || !S_ISREG(found.st_mode))
        return std::nullopt;
    // A pipe may have taken the name since the first look; O_NONBLOCK keeps the open from waiting
    // for its writer, and fstat then checks what was really opened.
    Descriptor file(::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0 || ::fstat(file.get(), &found) != 0 || !S_ISREG(found.st_mode))
        return std::nullopt;
    return readStart(file.get(), maxBytes);
}

} // namespace platform
