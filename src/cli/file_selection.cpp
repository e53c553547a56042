// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/file_selection.h"

#include "cli/command_line.h"

namespace {

bool anyMatches(const QList<NamePattern> &patterns, const QString &name)
{
    for (const NamePattern &pattern : patterns) {
        if (pattern.matches(name))
            return true;
    }
    return false;
}

} // namespace

FileSelection::FileSelection(const cli::CommandLine &line)
    : m_namesGiven(!line.names.isEmpty()), m_nameList(line.names),
      m_names(line.names.begin(), line.names.end()), m_skipHidden(line.skipHidden)
{
    for (const QString &glob : line.includes)
        m_includes.append(NamePattern(glob));
    for (const QString &glob : line.excludes)
        m_excludes.append(NamePattern(glob));
}

QStringList FileSelection::choose(const QStringList &listed) const
{
    if (!m_namesGiven && m_includes.isEmpty() && m_excludes.isEmpty() && !m_skipHidden)
        return listed;
    QStringList chosen;
    for (const QString &name : listed) {
        if (m_namesGiven && !m_names.contains(name))
            continue;
        if (m_skipHidden && name.startsWith(QLatin1Char('.')))
            continue;
        if (!m_includes.isEmpty() && !anyMatches(m_includes, name))
            continue;
        if (anyMatches(m_excludes, name))
            continue;
        chosen.append(name);
    }
    return chosen;
}

QStringList FileSelection::unlisted(const QStringList &listed) const
{
    if (!m_namesGiven)
        return {};
    const QSet<QString> present(listed.begin(), listed.end());
    QStringList missing;
    for (const QString &name : m_nameList) {
        if (!present.contains(name))
            missing.append(name);
    }
    return missing;
}
