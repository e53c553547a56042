// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/atomic_page_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

namespace platform {

namespace {

// Random letters after the prefix: ".orvanta-" and six of these make a name of 15 characters.
constexpr wchar_t nameLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int randomLetters = 6;
// A day in the file time's units of 100 ns.
constexpr ULONGLONG staleAfter = 24ULL * 60 * 60 * 10000000;

std::wstring wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

QString reason(DWORD error)
{
    return qt_error_string(int(error));
}

// Closes a handle on every way out.
class Handle
{
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    ~Handle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    // Gives the handle up to a new owner.
    HANDLE release()
    {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return handle;
    }

private:
    HANDLE m_handle;
};

struct PathParts
{
    QString folder;
    QString name;
};

PathParts split(const QString &path)
{
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (slash < 0)
        return {QStringLiteral("."), path};
    return {path.left(slash + 1), path.mid(slash + 1)};
}

QString joined(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('\\') + name;
}

// What an open handle reaches: a disk file, a device or a pipe.
NameKind kindOfHandle(HANDLE handle)
{
    switch (GetFileType(handle)) {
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

bool isTemporaryName(const wchar_t *name)
{
    const std::wstring prefix = QString::fromLatin1(temporaryPrefix).toStdWString();
    const std::wstring candidate(name);
    if (candidate.size() != prefix.size() + randomLetters || candidate.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (size_t i = prefix.size(); i < candidate.size(); ++i) {
        if (!wcschr(nameLetters, candidate[i]))
            return false;
    }
    return true;
}

ULONGLONG fileTime(const FILETIME &time)
{
    return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// Removes temporary files of ours that a run killed while writing left behind, once a day old.
void removeStaleTemporaries(const QString &folder)
{
    WIN32_FIND_DATAW found;
    const std::wstring pattern =
        wide(joined(folder, QString::fromLatin1(temporaryPrefix) + QLatin1Char('*')));
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    do {
        const DWORD skipped = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        if ((found.dwFileAttributes & skipped) == 0 && isTemporaryName(found.cFileName) &&
            fileTime(found.ftLastWriteTime) + staleAfter < fileTime(now))
            DeleteFileW(wide(joined(folder, QString::fromWCharArray(found.cFileName))).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// A new temporary file of ours; CREATE_NEW never opens a name that anything holds already.
HANDLE createTemporary(const QString &folder, QString *path, DWORD *error)
{
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        QString candidate = QString::fromLatin1(temporaryPrefix);
        for (int i = 0; i < randomLetters; ++i)
            candidate += QChar(nameLetters[QRandomGenerator::global()->bounded(int(wcslen(nameLetters)))]);
        const QString full = joined(folder, candidate);
        const HANDLE handle = CreateFileW(wide(full).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            *path = full;
            return handle;
        }
        *error = GetLastError();
        if (*error != ERROR_FILE_EXISTS && *error != ERROR_ALREADY_EXISTS)
            return INVALID_HANDLE_VALUE;
    }
    return INVALID_HANDLE_VALUE;
}

bool writeWhole(HANDLE handle, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = DWORD(qMin<qint64>(left, 1 << 30));
        if (!WriteFile(handle, data, chunk, &written, nullptr))
            return false;
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The fallback for a folder that takes no new files (a folder of someone else's in which the page was
// given to the user): the only way left is to write the existing page in place, which a reader may see
// half-written and which a failure leaves broken. So it is taken only in that case, only once the whole
// page is built in memory, and only when the disk has room for all of it, so that no full disk can cut
// it off halfway. The file stays, and with it its owner and access rules.
QString writeInPlace(const QString &folder, const QString &path, const FileContent &content, DWORD refused)
{
    Handle page(CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!page.valid())
        return reason(refused);
    const NameKind kind = kindOfHandle(page.get());
    if (kind != NameKind::File)
        return atomic_file::refusal(kind);

    QString error;
    const QByteArray bytes = atomic_file::inMemory(content, &error);
    if (!error.isEmpty())
        return error;
    ULARGE_INTEGER free;
    if (!GetDiskFreeSpaceExW(wide(folder).c_str(), &free, nullptr, nullptr))
        return reason(GetLastError());
    if (free.QuadPart < ULONGLONG(bytes.size()))
        return atomic_file::noRoom(bytes.size(), qint64(free.QuadPart));

    if (!writeWhole(page.get(), bytes) || !SetEndOfFile(page.get()) || !FlushFileBuffers(page.get()))
        return reason(GetLastError());
    if (!CloseHandle(page.release()))
        return reason(GetLastError());
    return QString();
}

} // namespace

NameKind nameKind(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? NameKind::Missing
                                                                              : NameKind::Unknown;
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return NameKind::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return NameKind::Folder;
    // The names of devices ("NUL", "CON") answer as files here; an open handle tells them apart.
    Handle handle(CreateFileW(wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return handle.valid() ? kindOfHandle(handle.get()) : NameKind::Unknown;
}

std::optional<QByteArray> readFileStart(const QString &path, qint64 maxBytes)
{
    Handle file(CreateFileW(wide(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() || kindOfHandle(file.get()) != NameKind::File)
        return std::nullopt;
    QByteArray bytes(maxBytes, Qt::Uninitialized);
    qint64 used = 0;
    while (used < maxBytes) {
        DWORD got = 0;
        if (!ReadFile(file.get(), bytes.data() + used, DWORD(maxBytes - used), &got, nullptr))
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
    const NameKind existing = nameKind(path);
    const QString refused = atomic_file::refusal(existing);
    if (!refused.isEmpty())
        return refused;
    // A page with the read-only attribute stays as it is. Windows refuses to move a file over it; the
    // check comes first so that no system that would allow it (Wine does) replaces it either.
    if (existing == NameKind::File && (GetFileAttributesW(wide(path).c_str()) & FILE_ATTRIBUTE_READONLY))
        return reason(ERROR_ACCESS_DENIED);

    removeStaleTemporaries(parts.folder);

    QString temporaryPath;
    DWORD createError = ERROR_SUCCESS;
    Handle temporary(createTemporary(parts.folder, &temporaryPath, &createError));
    if (!temporary.valid()) {
        if (createError == ERROR_ACCESS_DENIED && existing == NameKind::File)
            return writeInPlace(parts.folder, path, content, createError);
        return reason(createError);
    }

    const auto fail = [&](const QString &error) {
        CloseHandle(temporary.release());
        DeleteFileW(wide(temporaryPath).c_str());
        return error;
    };

    QString error;
    {
        // The C run-time descriptor owns the handle from here on; _close() closes both.
        const int fd = _open_osfhandle(intptr_t(temporary.get()), _O_WRONLY | _O_BINARY);
        if (fd < 0)
            return fail(reason(GetLastError()));
        QFile file;
        if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
            error = file.errorString();
        } else {
            error = content(file);
            file.close();
        }
        const bool flushed = error.isEmpty() && FlushFileBuffers(temporary.get());
        const DWORD flushError = flushed ? ERROR_SUCCESS : GetLastError();
        temporary.release();
        _close(fd);
        if (error.isEmpty() && !flushed)
            error = reason(flushError);
    }
    if (!error.isEmpty()) {
        DeleteFileW(wide(temporaryPath).c_str());
        return error;
    }

    // Replaces a link under the name itself, never what it points to.
    if (!MoveFileExW(wide(temporaryPath).c_str(), wide(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD moveError = GetLastError();
        DeleteFileW(wide(temporaryPath).c_str());
        return reason(moveError);
    }
    return QString();
}

} // namespace platform
