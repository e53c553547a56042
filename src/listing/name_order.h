// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

// The order of names in the folder and file lists: letters compared without regard to case (Unicode
// simple case folding of each UTF-16 unit), names equal but for case by their code units, so the order
// is total and the same on every machine. Not locale-aware: collating 100,000 names costs several
// times more than this order, which already puts "b.jpg" between "A.jpg" and "C.jpg".
int compareNames(QStringView a, QStringView b);

inline bool nameLess(QStringView a, QStringView b)
{
    return compareNames(a, b) < 0;
}

// The indexes 0 to count - 1 of the names that nameAt gives, in name order; for many names much faster
// than std::sort with nameLess.
std::vector<qsizetype> nameOrder(qsizetype count, const std::function<QStringView(qsizetype)> &nameAt);

// Puts the names into name order.
void sortNames(QStringList &names);

// Of count names in name order that nameAt gives, those that begin with the prefix as it is written.
// Names that begin alike but for case stand together in name order from the prefix on, so only they
// are looked at.
QStringList namesBeginningWith(qsizetype count, const std::function<QStringView(qsizetype)> &nameAt,
                               QStringView prefix);

// One UTF-16 unit folded for comparing without regard to case.
inline char16_t foldedUnit(char16_t unit)
{
    if (unit < 0x80)
        return (unit >= u'A' && unit <= u'Z') ? char16_t(unit + 0x20) : unit;
    return char16_t(QChar::toCaseFolded(char32_t(unit)));
}
