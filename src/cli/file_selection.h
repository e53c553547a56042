// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/name_pattern.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace cli {
struct CommandLine;
}

namespace listing {
struct FolderListing;
}

// Which of the files a folder lists go into its page: all of them, or the NAMEs; then only those that
// an --include matches (when there is one), none that an --exclude matches, and no dot-file with
// --skip-hidden.
class FileSelection
{
public:
    explicit FileSelection(const cli::CommandLine &line);

    // The chosen files of the listed ones: their indexes in the listing's names, in list order.
    std::vector<int> choose(const listing::FolderListing &listed) const;

    // The NAMEs that are not listed, in the order given.
    QStringList unlisted(const listing::FolderListing &listed) const;

private:
    bool m_namesGiven;
    QStringList m_nameList;
    QStringList m_sortedNames; // the names given, in plain text order, to be looked up by view
    QList<NamePattern> m_includes;
    QList<NamePattern> m_excludes;
    bool m_skipHidden;
};
