// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// The folders of a tree, each once, from the top down and in name order: a folder, then the trees of
// its subfolders one after the other. Symbolic links to folders are not followed, and a folder reached
// again by another path (a bind mount, a loop) is not visited again. Only the folders still to visit
// and the keys of those seen are kept, so a long walk holds no more than the tree's width.
class FolderWalk
{
public:
    // Something the walk passed by without going in, for the caller to report.
    struct Skipped
    {
        QString path;
        QString reason;
        bool gone = false; // no longer there: it went while the tree was walked
    };

    explicit FolderWalk(const QString &top);

    // The next folder to visit; false when the walk is done.
    bool next(QString &folder);

    // Queues the subfolders of the folder last taken, named as that folder holds them. Returns what
    // was passed by other than links and folders already seen: one without access, or gone meanwhile.
    std::vector<Skipped> enter(const QString &folder, QStringList names);

    // The folders found so far, the top included.
    qsizetype found() const { return m_found; }

private:
    std::vector<QString> m_pending; // the next folder last
    QSet<QByteArray> m_seen;
    qsizetype m_found = 1;
};
