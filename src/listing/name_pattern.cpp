// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/name_pattern.h"

#include "listing/name_order.h"

#include <QStringList>

namespace {

// Matches names against a list of wildcard patterns, where one matching part is enough. The
// constructor splits and folds the text once, so that matching folds only the name, unit by unit.
// A part made of a star and plain text takes the short way of comparing the name's end; the others
// go through the general matcher.
bool globMatches(const std::u16string &pattern, QStringView name)
{
    const char16_t *text = name.utf16();
    const size_t length = size_t(name.size());
    size_t p = 0;
    size_t t = 0;
    size_t starP = std::u16string::npos;
    size_t starT = 0;
    while (t < length) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == foldedUnit(text[t]))) {
            ++p;
            ++t;
        } else if (starP != std::u16string::npos) {
            // Lets the last star take one unit more and tries again from there; earlier stars need
            // no retry. "a*bc" on "abbc" fails at the second "b", then starts "bc" again at it and
            // matches.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool suffixMatches(const std::u16string &pattern, QStringView name)
{
    // The pattern begins with its star, so this cannot go below zero; a lone "*" gives 0 and
    // matches every name.
    const size_t suffix = pattern.size() - 1;
    if (size_t(name.size()) < suffix)
        return false;
    const char16_t *text = name.utf16() + (name.size() - suffix);
    for (size_t i = 0; i < suffix; ++i) {
        if (foldedUnit(text[i]) != pattern[i + 1])
            return false;
    }
    return true;
}

} // namespace

NamePattern::NamePattern(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    for (const QString &raw : parts) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        std::u16string folded;
        folded.reserve(size_t(part.size()));
        for (QChar c : part)
            folded.push_back(foldedUnit(c.unicode()));
        const bool suffixOnly =
            folded.size() >= 1 && folded[0] == u'*' && folded.find_first_of(u"*?", 1) == std::u16string::npos;
        m_parts.append({std::move(folded), suffixOnly});
    }
}

bool NamePattern::matches(QStringView name) const
{
    if (m_parts.isEmpty())
        return true;
    for (const Part &part : m_parts) {
        if (part.suffixOnly ? suffixMatches(part.folded, name) : globMatches(part.folded, name))
            return true;
    }
    return false;
}
