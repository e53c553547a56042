// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/cli_run_host.h"

#include "cli/file_selection.h"

#include <QSet>

CliRunHost::CliRunHost(Console &console, platform::Shell &shell, platform::Clock &clock,
                       const FileSelection &selection, const std::optional<QString> &dateText,
                       bool replaceForeign)
    : m_boxes(console, replaceForeign), m_shell(shell), m_clock(clock), m_selection(selection),
      m_dateText(dateText)
{
}

const listing::FolderListing &CliRunHost::list(const QString &folder, const QString &pattern)
{
    m_folder = folder;
    m_pattern = pattern;
    m_listing = listing::listFolder(folder, pattern);
    m_marked = m_selection.choose(m_listing.files);
    return m_listing;
}

void CliRunHost::setListPattern(const QString &pattern)
{
    // As in the window: the pattern the list holds changes nothing, and a new one keeps the marks of
    // the files that stay listed.
    if (pattern == m_pattern)
        return;
    const QSet<QString> marked(m_marked.begin(), m_marked.end());
    m_pattern = pattern;
    m_listing = listing::listFolder(m_folder, pattern);
    m_marked.clear();
    for (const QString &name : std::as_const(m_listing.files)) {
        if (marked.contains(name))
            m_marked.append(name);
    }
}
