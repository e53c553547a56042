// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/file_selection.h"

#include "cli/command_line.h"
#include "listing/folder_listing.h"
#include "listing/name_order.h"

#include <algorithm>

namespace {

// Decides which rows of a folder listing go into a page. The constructor turns the command line
// into a sorted copy of the names and two lists of patterns, and choose puts the rows through one
// test after another. unlisted goes the other way, from the given names to the rows, to find those
// the listing lacks.
bool anyMatches(const QList<NamePattern> &patterns, QStringView name)
{
    for (const NamePattern &pattern : patterns) {
        if (pattern.matches(name))
            return true;
    }
    return false;
}

} // namespace

FileSelection::FileSelection(const cli::CommandLine &line)
    : m_namesGiven(!line.names.isEmpty()), m_nameList(line.names), m_sortedNames(line.names),
      m_skipHidden(line.skipHidden)
{
    std::sort(m_sortedNames.begin(), m_sortedNames.end());
    for (const QString &glob : line.includes)
        m_includes.append(NamePattern(glob));
    for (const QString &glob : line.excludes)
        m_excludes.append(NamePattern(glob));
}

std::vector<int> FileSelection::choose(const listing::FolderListing &listed) const
{
    if (!m_namesGiven && m_includes.isEmpty() && m_excludes.isEmpty() && !m_skipHidden)
        return listed.rows;
    std::vector<int> chosen;
    for (const int index : listed.rows) {
        const QStringView name = listed.names.at(index);
        // The comparison must order names just as the constructor's sort does, by plain code
        // units; the listing's own name order would make the search miss names.
        if (m_namesGiven && !std::binary_search(m_sortedNames.cbegin(), m_sortedNames.cend(), name,
                                                [](QStringView x, QStringView y) { return x < y; }))
            continue;
        if (m_skipHidden && name.startsWith(QLatin1Char('.')))
            continue;
        if (!m_includes.isEmpty() && !anyMatches(m_includes, name))
            continue;
        // An exclude wins over an include and over a given name.
        if (anyMatches(m_excludes, name))
            continue;
        chosen.push_back(index);
    }
    return chosen;
}

QStringList FileSelection::unlisted(const listing::FolderListing &listed) const
{
    QStringList missing;
    for (const QString &name : m_nameList) {
        // The rows are in name order.
        const auto place = std::lower_bound(
            listed.rows.begin(), listed.rows.end(), name,
            [&listed](int index, const QString &wanted) { return nameLess(listed.names.at(index), wanted); });
        // lower_bound stops at the first row not before the name, which may be another one: "b"
        // sought among "a" and "c" stops at "c".
        if (place == listed.rows.end() || listed.names.at(*place) != name)
            missing.append(name);
    }
    return missing;
}
