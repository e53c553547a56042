// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>
#include <QStringList>

namespace run {

// What a plan must learn from the file system: calls that may wait for it, so they can be made on a
// thread of their own, and a caller that knows the answers already (a list that follows its folder, a
// listing made a moment ago) gives them without looking.
class FolderLookups
{
public:
    virtual ~FolderLookups() = default;

    // Which of the names the folder no longer holds, in their order. Of a folder that has gone as a
    // whole none: the store tells of it itself.
    virtual QStringList goneEntries(const QString &folder, const QStringList &names) = 0;

    // True when a page stored at the path would replace a file (or a link) that Orvanta did not write.
    virtual bool replacesForeignFile(const QString &targetPath) = 0;
};

// The look-ups in the system's own file system.
class SystemFolderLookups : public FolderLookups
{
public:
    QStringList goneEntries(const QString &folder, const QStringList &names) override;
    bool replacesForeignFile(const QString &targetPath) override;
};

// True when a page stored at the path would replace a file (or a link) that Orvanta did not write, which
// the run replaces only when the user says yes. Looks at the file system.
bool replacesForeignFile(const QString &targetPath);

} // namespace run
