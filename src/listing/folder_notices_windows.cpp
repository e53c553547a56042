// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The notices of a folder on Windows: ReadDirectoryChangesW on the open folder, asked without waiting
// for the answer, with an event that ends a wait at once.
#include "listing/folder_notices.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace listing {

namespace {

// Files made, removed or renamed; a folder's own changes are not in the file list.
constexpr DWORD watched = FILE_NOTIFY_CHANGE_FILE_NAME;
constexpr DWORD bufferBytes = 64 * 1024;
// The system tells nothing of the watched folder itself going: while nothing comes, the watch looks
// this often whether the folder is still there.
constexpr DWORD folderLook = 1000;

class DirectoryNotices : public FolderNotices
{
public:
    DirectoryNotices(const QString &folder, HANDLE directory, HANDLE done, HANDLE wake)
        : m_folder(folder), m_directory(directory), m_done(done), m_wake(wake)
    {
        m_overlapped.hEvent = m_done;
    }

    ~DirectoryNotices() override
    {
        // The system writes into the buffer until the request is over.
        if (m_asking && CancelIoEx(m_directory, &m_overlapped)) {
            DWORD got = 0;
            GetOverlappedResult(m_directory, &m_overlapped, &got, TRUE);
        }
        CloseHandle(m_directory);
        CloseHandle(m_done);
        CloseHandle(m_wake);
    }
    DirectoryNotices(const DirectoryNotices &) = delete;
    DirectoryNotices &operator=(const DirectoryNotices &) = delete;

    // Asks for the next changes; the system keeps them from now until they are taken.
    bool ask()
    {
        ResetEvent(m_done);
        m_asking = ReadDirectoryChangesW(m_directory, m_buffer, bufferBytes, FALSE, watched, nullptr,
                                         &m_overlapped, nullptr) != 0;
        return m_asking;
    }

    Waited wait(int msecs, std::vector<Notice> &notices) override
    {
        if (!m_asking)
            return Waited::Lost;
        const HANDLE waits[2] = {m_wake, m_done};
        const DWORD woken = WaitForMultipleObjects(2, waits, FALSE, msecs < 0 ? folderLook : DWORD(msecs));
        if (woken == WAIT_OBJECT_0)
            return Waited::Interrupted;
        if (woken == WAIT_TIMEOUT)
            return msecs < 0 && folderWent() ? Waited::Lost : Waited::TimedOut;
        if (woken != WAIT_OBJECT_0 + 1)
            return Waited::Lost;
        DWORD got = 0;
        m_asking = false;
        if (!GetOverlappedResult(m_directory, &m_overlapped, &got, FALSE)) {
            // The first request was made on the thread that read the folder, and ends with it; the
            // changes since stay with the open folder, and the next request gets them.
            if (GetLastError() == ERROR_OPERATION_ABORTED)
                return ask() ? Waited::TimedOut : Waited::Lost;
            // The folder went or its share was lost.
            return Waited::Lost;
        }
        // No bytes: more changes came than the buffer holds.
        if (got == 0)
            return Waited::Lost;
        for (DWORD offset = 0;;) {
            const auto *info = reinterpret_cast<const FILE_NOTIFY_INFORMATION *>(m_buffer + offset);
            const QString name =
                QString::fromWCharArray(info->FileName, info->FileNameLength / sizeof(WCHAR));
            switch (info->Action) {
            case FILE_ACTION_ADDED:
            case FILE_ACTION_RENAMED_NEW_NAME:
                notices.push_back({name, true});
                break;
            case FILE_ACTION_REMOVED:
            case FILE_ACTION_RENAMED_OLD_NAME:
                notices.push_back({name, false});
                break;
            default:
                break;
            }
            if (info->NextEntryOffset == 0)
                break;
            offset += info->NextEntryOffset;
        }
        return ask() ? Waited::Notices : Waited::Lost;
    }

    void interrupt() override { SetEvent(m_wake); }

    bool holdsFile(const QString &name) override
    {
        // As the folder's read sees it: a file, or a link or shortcut whose target is one.
        const QFileInfo info(QDir(m_folder).filePath(name));
        return info.exists() && info.isFile();
    }

private:
    // Whether the folder was removed (it goes only once the last handle to it closes, ours too) or
    // moved away from its path.
    bool folderWent() const
    {
        FILE_STANDARD_INFO info{};
        if (GetFileInformationByHandleEx(m_directory, FileStandardInfo, &info, sizeof(info)) &&
            info.DeletePending)
            return true;
        return !QFileInfo(m_folder).isDir();
    }

    QString m_folder;
    HANDLE m_directory;
    HANDLE m_done;
    HANDLE m_wake;
    OVERLAPPED m_overlapped{};
    bool m_asking = false;
    alignas(DWORD) BYTE m_buffer[bufferBytes];
};

} // namespace

std::unique_ptr<FolderNotices> folderNotices(const QString &folder)
{
    // Every sharing mode, so the watch keeps no one from renaming or removing the folder or its files.
    const HANDLE directory =
        CreateFileW(QDir::toNativeSeparators(folder).toStdWString().c_str(), FILE_LIST_DIRECTORY,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
    if (directory == INVALID_HANDLE_VALUE)
        return nullptr;
    const HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE wake = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!done || !wake) {
        CloseHandle(directory);
        if (done)
            CloseHandle(done);
        if (wake)
            CloseHandle(wake);
        return nullptr;
    }
    auto notices = std::make_unique<DirectoryNotices>(folder, directory, done, wake);
    if (!notices->ask())
        return nullptr;
    return notices;
}

} // namespace listing
