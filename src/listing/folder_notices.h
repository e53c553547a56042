// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace listing {

// What the system tells of the entries of one folder, asked on the watch's own thread: the side of a
// FolderWatch that differs by system. Each system has a source file of its own.
class FolderNotices
{
public:
    struct Notice
    {
        QString name;
        bool arrived; // the name came (made, renamed or moved here), or it went
    };

    enum class Waited
    {
        Notices,     // some came and were appended
        TimedOut,    // none came in time
        Interrupted, // interrupt() was called
        Lost         // the system can tell no more: too many changes at once, or the folder went
    };

    virtual ~FolderNotices() = default;

    // Waits up to msecs (without limit when negative) for notices and appends those that came.
    virtual Waited wait(int msecs, std::vector<Notice> &notices) = 0;

    // Makes a wait running on another thread, and every later one, end at once.
    virtual void interrupt() = 0;

    // Whether the name in the folder holds a file, or a link to one, now.
    virtual bool holdsFile(const QString &name) = 0;
};

// The system's notices of the folder from now on, or nullptr where it has none or they cannot be set up.
std::unique_ptr<FolderNotices> folderNotices(const QString &folder);

} // namespace listing
