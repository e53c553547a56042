// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The notices of a folder on Linux: inotify, with an eventfd that ends a wait at once.
#include "listing/folder_notices.h"

#include "listing/utf8_name.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace listing {

namespace {

// The entries that come and go; the folder itself going, moving or unmounted ends the watch.
constexpr uint32_t watched =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr uint32_t arrival = IN_CREATE | IN_MOVED_TO;
constexpr uint32_t end = IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;

class InotifyNotices : public FolderNotices
{
public:
    InotifyNotices(int inotify, int wake, const QString &folder)
        : m_inotify(inotify), m_wake(wake), m_folder(QFile::encodeName(folder))
    {
        if (!m_folder.endsWith('/'))
            m_folder += '/';
    }
    ~InotifyNotices() override
    {
        ::close(m_inotify);
        ::close(m_wake);
    }
    InotifyNotices(const InotifyNotices &) = delete;
    InotifyNotices &operator=(const InotifyNotices &) = delete;

    Waited wait(int msecs, std::vector<Notice> &notices) override
    {
        pollfd waits[2] = {{m_wake, POLLIN, 0}, {m_inotify, POLLIN, 0}};
        const int ready = ::poll(waits, 2, msecs);
        if (ready < 0)
            return errno == EINTR ? Waited::TimedOut : Waited::Lost;
        if (waits[0].revents != 0)
            return Waited::Interrupted;
        if (ready == 0)
            return Waited::TimedOut;
        return readNotices(notices);
    }

    void interrupt() override
    {
        const uint64_t one = 1;
        // A full counter has woken the wait already.
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof(one));
    }

    // By its path: an open folder would keep the system from telling that the folder itself went.
    bool holdsFile(const QString &name) override
    {
        struct stat found;
        const QByteArray path = m_folder + QFile::encodeName(name);
        return ::stat(path.constData(), &found) == 0 && S_ISREG(found.st_mode);
    }

private:
    Waited readNotices(std::vector<Notice> &notices)
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(m_inotify, buffer, sizeof(buffer));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return errno == EAGAIN ? Waited::Notices : Waited::Lost;
            if (got == 0)
                return Waited::Lost;
            for (ssize_t offset = 0; offset < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
                offset += ssize_t(sizeof(inotify_event) + event->len);
                if (event->mask & end)
                    return Waited::Lost;
                // Folders are not in the file list; a name that is not UTF-8 is left out of it.
                if (event->len == 0 || (event->mask & IN_ISDIR))
                    continue;
                const QByteArrayView bytes(event->name, qsizetype(std::strlen(event->name)));
                if (bytes.isValidUtf8())
                    notices.push_back({utf8Name(bytes), (event->mask & arrival) != 0});
            }
        }
    }

    int m_inotify;
    int m_wake;
    QByteArray m_folder; // with a closing separator
};

} // namespace

std::unique_ptr<FolderNotices> folderNotices(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    const int inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify < 0)
        return nullptr;
    const int wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake < 0 || ::inotify_add_watch(inotify, path.constData(), watched) < 0) {
        ::close(inotify);
        if (wake >= 0)
            ::close(wake);
        return nullptr;
    }
    return std::make_unique<InotifyNotices>(inotify, wake, folder);
}

} // namespace listing
