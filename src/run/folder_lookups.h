// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class EntryNames;

namespace run {

// What one look into a folder found: which of the names asked for it no longer holds, in their order,
// and, where the look read the whole folder, its names that begin as the store's temporary files do.
struct EntryCheck
{
    QStringList gone;
    std::optional<QStringList> leftoverCandidates;
};

// What a plan must learn from the file system: calls that may wait for it, so they can be made on a
// thread of their own, and a caller that knows the answers already (a list that follows its folder, a
// listing made a moment ago) gives them without looking.
class FolderLookups
{
public:
    virtual ~FolderLookups() = default;

    // Which of the names the folder no longer holds. Of a folder that has gone as a whole none: the
    // store tells of it itself.
    virtual EntryCheck checkEntries(const QString &folder, const EntryNames &names) = 0;

    // True when a page stored at the path would replace a file (or a link) that Orvanta did not write.
    virtual bool replacesForeignFile(const QString &targetPath) = 0;
};

// The look-ups in the system's own file system. Many names are checked in one read of the folder into a
// table of its names, so 100,000 marked files cost about one listing; a few are looked at one by one.
class SystemFolderLookups : public FolderLookups
{
public:
    EntryCheck checkEntries(const QString &folder, const EntryNames &names) override;
    bool replacesForeignFile(const QString &targetPath) override;
};

// True when a page stored at the path would replace a file (or a link) that Orvanta did not write, which
// the run replaces only when the user says yes. Looks at the file system.
bool replacesForeignFile(const QString &targetPath);

} // namespace run
