// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/file_kind.h"

#include "platform/file_kind_windows.h"
#include "platform/handle_windows.h"
#include "platform/read_up_to.h"

#include <QDir>

namespace platform {

// Tells what kind of thing a path or handle holds and reads the beginning of disk files. nameKind
// goes by the name's attributes first and opens a handle only for what is neither link nor folder;
// readFileStart opens the path, checks the handle through kindOfHandle and reads through
// readStart.
std::wstring widePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

NameKind kindOfHandle(HANDLE handle)
{
    switch (GetFileType(handle)) {
    // The handle of a folder is of the disk type too, so a caller that can meet folders has to
    // rule them out by other means, as nameKind does by attributes.
    case FILE_TYPE_DISK:
        return NameKind::File;
    case FILE_TYPE_CHAR:
        return NameKind::Device;
    case FILE_TYPE_PIPE:
        return NameKind::Pipe;
    default:
        return NameKind::Other;
    }
}

std::optional<QByteArray> readStart(HANDLE file, qint64 maxBytes)
{
    // Each ReadFile goes on from where the one before left the handle, so the offset is not needed.
    return readUpTo(maxBytes, [file](char *into, qint64 wanted, qint64) -> qint64 {
        DWORD got = 0;
        // At the end of the file ReadFile succeeds with no bytes, which gives 0; -1 is kept for
        // failure.
        return ReadFile(file, into, DWORD(wanted), &got, nullptr) ? qint64(got) : -1;
    });
}

NameKind nameKind(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? NameKind::Missing
                                                                              : NameKind::Unknown;
    }
    // Tested before the folder attribute, because a link to a folder carries both.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return NameKind::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return NameKind::Folder;
    // The names of devices ("NUL", "CON") answer as files here; an open handle tells them apart.
    Handle handle(CreateFileW(widePath(path).c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return handle.valid() ? kindOfHandle(handle.get()) : NameKind::Unknown;
}

std::optional<QByteArray> readFileStart(const QString &path, qint64 maxBytes)
{
    // Without FILE_FLAG_OPEN_REPARSE_POINT a link is followed, unlike in nameKind.
    Handle file(CreateFileW(widePath(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() || kindOfHandle(file.get()) != NameKind::File)
        return std::nullopt;
    return readStart(file.get(), maxBytes);
}

} // namespace platform
