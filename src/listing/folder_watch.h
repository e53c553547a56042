// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QObject;

namespace listing {

// What changed in a watched folder since the changes told last: the files that came (made, or renamed
// or moved there) and the names that no longer hold a file (removed, renamed or moved away, or taken by
// something else), in no particular order; or that the watch can no longer tell (more changes than the
// system keeps, or the folder itself went or moved), after which the folder must be read again.
struct FolderChanges
{
    QStringList added;
    QStringList removed;
    bool lost = false;
};

// Tells of the changes in one folder, from the moment it is made: it is made just before the folder is
// read, so nothing that happens while the read goes on is missed, and what the read saw already is
// told again (adding a name the list holds, or removing one it does not, changes nothing). Changes come
// in batches, a moment after they happen (well within 200 ms), several at once when many come together.
// The system's notices are waited for on a thread of its own, which never holds the owner's.
class FolderWatch
{
public:
    using Changed = std::function<void(FolderChanges)>;

    virtual ~FolderWatch() = default;

    // Starts telling the changes to changed, on the owner's thread through its event loop; the first
    // batch holds those since the watch was made. Called once, on the owner's thread. A batch that
    // tells the watch lost is its last.
    virtual void start(QObject &owner, Changed changed) = 0;
};

// The system's own watch of the folder, or nullptr where the system has none or it cannot be set up:
// then nothing tells the lists of changes, and they read the folder again where they must be current.
// Asks the folder's file system, so it may wait for as long as that does.
std::unique_ptr<FolderWatch> watchFolder(const QString &folder);

} // namespace listing
