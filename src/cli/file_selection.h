// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/name_pattern.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace cli {
struct CommandLine;
}

// Which of the files a folder lists go into its page: all of them, or the NAMEs; then only those that
// an --include matches (when there is one), none that an --exclude matches, and no dot-file with
// --skip-hidden.
class FileSelection
{
public:
    explicit FileSelection(const cli::CommandLine &line);

    // The chosen files of the listed ones, in their order.
    QStringList choose(const QStringList &listed) const;

    // The NAMEs that are not listed, in the order given.
    QStringList unlisted(const QStringList &listed) const;

private:
    bool m_namesGiven;
    QStringList m_nameList;
    QSet<QString> m_names;
    QList<NamePattern> m_includes;
    QList<NamePattern> m_excludes;
    bool m_skipHidden;
};
