// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/atomic_page_file.h"

#include "platform/file_kind_windows.h"
#include "platform/handle_windows.h"
#include "platform/store_in_progress.h"

#include <QFile>

#include <fcntl.h>
#include <io.h>
#include <optional>
#include <string>
#include <windows.h>

namespace platform {

namespace {

// Random letters after the prefix: ".orvanta-" and six of these make a name of 15 characters.
constexpr char16_t nameLetters[] = u"abcdefghijklmnopqrstuvwxyz0123456789";
// The age of a leftover that may go, in the file time's units of 100 ns.
constexpr ULONGLONG staleAfter = ULONGLONG(atomic_file::staleAfterSeconds) * 10000000;

QString reason(DWORD error)
{
    return qt_error_string(int(error));
}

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

ULONGLONG fileTime(const FILETIME &time)
{
    return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The names in the folder that begin as ours do.
QStringList readCandidates(const QString &folder)
{
    QStringList names;
    WIN32_FIND_DATAW found;
    const std::wstring pattern =
        widePath(joined(folder, QString::fromLatin1(temporaryPrefix) + QLatin1Char('*')));
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        names.append(QString::fromWCharArray(found.cFileName));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// Removes the file under the name when it is a leftover that is ours beyond doubt: a file (not a folder
// or a link), a day old, whose first bytes prove it ours. The file is removed through the handle its
// bytes were read from, so a file put under the name meanwhile is never the one removed.
void removeIfOurLeftover(const QString &path, const Leftovers &leftovers, ULONGLONG dayAgo)
{
    Handle file(CreateFileW(widePath(path).c_str(), GENERIC_READ | DELETE,
                            FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid() || kindOfHandle(file.get()) != NameKind::File)
        return;
    BY_HANDLE_FILE_INFORMATION information;
    const DWORD skipped = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    if (!GetFileInformationByHandle(file.get(), &information) ||
        (information.dwFileAttributes & skipped) != 0 || fileTime(information.ftLastWriteTime) >= dayAgo)
        return;
    const std::optional<QByteArray> start = readStart(file.get(), leftoverStartBytes);
    if (!start || !leftovers.provesOurs(QByteArrayView(*start)))
        return;
    FILE_DISPOSITION_INFO disposition = {};
    disposition.DeleteFile = TRUE;
    SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition, sizeof(disposition));
}

// Removes what an earlier run left behind under our temporary names and proves ours; nothing else.
void removeLeftovers(const QString &folder, const Leftovers &leftovers)
{
    const QStringList names = atomic_file::leftoverNames(
        leftovers, [&folder] { return readCandidates(folder); }, nameLetters);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const ULONGLONG dayAgo = fileTime(now) - staleAfter;
    for (const QString &name : names)
        removeIfOurLeftover(joined(folder, name), leftovers, dayAgo);
}

// A new temporary file of ours; CREATE_NEW never opens a name that anything holds already.
HANDLE createTemporary(const QString &folder, QString *path, DWORD *error)
{
    for (int attempt = 0; attempt < atomic_file::nameAttempts; ++attempt) {
        const QString full = joined(folder, atomic_file::randomName(nameLetters));
        // Others may delete it, so that orvanta-page's handling of Ctrl+C can; nothing else may open it.
        const HANDLE handle = CreateFileW(widePath(full).c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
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

// Puts the whole bytes in place of the file's content from its start and flushes them to the disk;
// false with the error for GetLastError().
bool replaceContent(HANDLE file, const QByteArray &bytes)
{
    LARGE_INTEGER start = {};
    return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && writeWhole(file, bytes) &&
           SetEndOfFile(file) && FlushFileBuffers(file);
}

// The fallback for a folder that takes no new files (a folder of someone else's in which the page was
// given to the user). There is no atomic way in such a folder: a move, the only step that swaps a whole
// file for another, needs a new name in the folder, which it refuses. So the existing page is written
// in place, which a reader may see half-written. It is taken only in that case, only once the whole page
// is built in memory and the old one read into memory, and only when the disk has room for all of it.
// Should the write fail, the old bytes are written back. A kill during the write cannot be undone: no
// step of the process runs after it, so the page is left half old, half new. orvanta-page waits for the
// write before it ends on Ctrl+C. The file stays, and with it its owner and access rules.
QString writeInPlace(const QString &folder, const QString &path, const FileContent &content, DWORD refused)
{
    // Opened for reading too: a page that could not be written back after a failure is not written.
    Handle page(CreateFileW(widePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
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
    if (!GetDiskFreeSpaceExW(widePath(folder).c_str(), &free, nullptr, nullptr))
        return reason(GetLastError());
    if (free.QuadPart < ULONGLONG(bytes.size()))
        return atomic_file::noRoom(bytes.size(), qint64(free.QuadPart));
    LARGE_INTEGER size;
    if (!GetFileSizeEx(page.get(), &size))
        return reason(GetLastError());
    const std::optional<QByteArray> old = readStart(page.get(), size.QuadPart);
    if (!old)
        return reason(GetLastError());

    const StoreInProgress inPlace;
    if (!replaceContent(page.get(), bytes)) {
        const QString failure = reason(GetLastError());
        if (!replaceContent(page.get(), *old))
            return atomic_file::notRestored(failure, reason(GetLastError()));
        return failure;
    }
    if (!CloseHandle(page.release()))
        return reason(GetLastError());
    return QString();
}

} // namespace

void startWriteBack(QIODevice &device)
{
    // Windows can only write a file out to its disk and wait for it: the sync does it all at the end.
    static_cast<void>(device);
}

QString storeFileAtomically(const QString &path, const FileContent &content, const Leftovers &leftovers)
{
    const PathParts parts = split(path);
    const NameKind existing = nameKind(path);
    const QString refused = atomic_file::refusal(existing);
    if (!refused.isEmpty())
        return refused;
    // A page with the read-only attribute stays as it is. Windows refuses to move a file over it; the
    // check comes first so that no system that would allow it (Wine does) replaces it either.
    if (existing == NameKind::File && (GetFileAttributesW(widePath(path).c_str()) & FILE_ATTRIBUTE_READONLY))
        return reason(ERROR_ACCESS_DENIED);

    removeLeftovers(parts.folder, leftovers);

    QString temporaryPath;
    DWORD createError = ERROR_SUCCESS;
    Handle temporary(createTemporary(parts.folder, &temporaryPath, &createError));
    if (!temporary.valid()) {
        if (createError == ERROR_ACCESS_DENIED && existing == NameKind::File)
            return writeInPlace(parts.folder, path, content, createError);
        return reason(createError);
    }
    const StoreInProgress record(-1, temporaryPath);

    const auto fail = [&](const QString &error) {
        CloseHandle(temporary.release());
        DeleteFileW(widePath(temporaryPath).c_str());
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
        DeleteFileW(widePath(temporaryPath).c_str());
        return error;
    }

    // Replaces a link under the name itself, never what it points to.
    if (!MoveFileExW(widePath(temporaryPath).c_str(), widePath(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD moveError = GetLastError();
        DeleteFileW(widePath(temporaryPath).c_str());
        return reason(moveError);
    }
    return QString();
}

} // namespace platform
