#pragma once

#include <QString>
#include <QStringList>

// The order of names in the folder and file lists: letters compared without regard to case (Unicode
// simple case folding of each UTF-16 unit), names equal but for case by their code units, so the order
// is total and the same on every machine. Not locale-aware: collating 100,000 names costs several
// times more than this order, which already puts "b.jpg" between "A.jpg" and "C.jpg".
int compareNames(const QString &a, const QString &b);

inline bool nameLess(const QString &a, const QString &b)
{
    return compareNames(a, b) < 0;
}

// Puts the names into that order; for many names much faster than std::sort with nameLess.
void sortNames(QStringList &names);

// One UTF-16 unit folded for comparing without regard to case.
inline char16_t foldedUnit(char16_t unit)
{
    if (unit < 0x80)
        return (unit >= u'A' && unit <= u'Z') ? char16_t(unit + 0x20) : unit;
    return char16_t(QChar::toCaseFolded(char32_t(unit)));
}
