// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QString>

// What a path is when a tree of folders is walked, and a key that is the same for every path of one
// folder, so that no folder is visited twice.
struct FolderIdentity
{
    enum Kind
    {
        Folder,      // a folder, not a link to one
        Link,        // a symbolic link (or junction): not followed
        NotAFolder,  // something else
        Gone,        // not there (any more); reason says so
        Unreachable, // no access to the path; reason says why
    };

    Kind kind = Unreachable;
    QByteArray key;
    QString reason;

    // The path itself, a link taken as a link.
    static FolderIdentity ofEntry(const QString &path) { return identify(path, false); }
    // What the path leads to, following links: the folder a user named.
    static FolderIdentity ofTarget(const QString &path) { return identify(path, true); }

private:
    // Each system's own look at the path.
    static FolderIdentity identify(const QString &path, bool followLinks);
};
