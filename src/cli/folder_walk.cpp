// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/folder_walk.h"

#include "cli/folder_identity.h"

#include "listing/name_order.h"
#include "platform/path_separator.h"
#include <algorithm>

// Walks a tree depth first with a stack of paths instead of recursion. next takes a path from the
// back, and enter pushes the subfolders the caller found there, so enter has to be called before
// the following next to keep a folder's tree together.
FolderWalk::FolderWalk(const QString &top)
{
    m_pending.push_back(top);
    const FolderIdentity identity = FolderIdentity::ofTarget(top);
    if (identity.kind == FolderIdentity::Folder)
        m_seen.insert(identity.key);
}

bool FolderWalk::next(QString &folder)
{
    if (m_pending.empty())
        return false;
    folder = std::move(m_pending.back());
    m_pending.pop_back();
    return true;
}

std::vector<FolderWalk::Skipped> FolderWalk::enter(const QString &folder, QStringList names)
{
    std::vector<Skipped> skipped;
    sortNames(names);
    // Only what is pushed from here on gets reversed: with x waiting and a, b added, "x a b"
    // becomes "x b a", and a is taken next.
    const qsizetype first = qsizetype(m_pending.size());
    for (const QString &name : names) {
        const QString path = platform::pathInFolder(folder, name);
        const FolderIdentity identity = FolderIdentity::ofEntry(path);
        if (identity.kind == FolderIdentity::Link || identity.kind == FolderIdentity::NotAFolder)
            continue;
        if (identity.kind == FolderIdentity::Unreachable || identity.kind == FolderIdentity::Gone) {
            skipped.push_back({path, identity.reason, identity.kind == FolderIdentity::Gone});
            continue;
        }
        // A key counts as seen once its folder is queued, not when it is visited, so two paths to
        // one folder cannot both wait.
        if (m_seen.contains(identity.key))
            continue;
        m_seen.insert(identity.key);
        m_pending.push_back(path);
        ++m_found;
    }
    // Taken from the back, so the first name must be last.
    std::reverse(m_pending.begin() + first, m_pending.end());
    return skipped;
}
