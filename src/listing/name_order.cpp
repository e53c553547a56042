// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/name_order.h"

#include "listing/sort_key.h"

#include <algorithm>

namespace {

using listing::SortKey;

// Orders names by their folded units and finds names by prefix in a list so ordered. Sorting moves
// indexes with precomputed heads, not names, so nameAt must give the same text for an index until
// the sort is done. compareNames settles what the heads leave equal and also drives the binary
// search, which is right only for a list in this very order.
template <typename Index, typename NameAt>
std::vector<Index> sortedIndexes(qsizetype count, const NameAt &nameAt)
{
    std::vector<SortKey<Index>> keys(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        keys[size_t(i)].index = Index(i);
        keys[size_t(i)].setHead(nameAt(i));
    }
    std::sort(keys.begin(), keys.end(), [&nameAt](const SortKey<Index> &x, const SortKey<Index> &y) {
        return SortKey<Index>::less(x, nameAt(x.index), y, nameAt(y.index));
    });
    std::vector<Index> order;
    order.reserve(keys.size());
    for (const SortKey<Index> &key : keys)
        order.push_back(key.index);
    return order;
}

} // namespace

int compareNames(QStringView a, QStringView b)
{
    const char16_t *p = a.utf16();
    const char16_t *q = b.utf16();
    const qsizetype common = qMin(a.size(), b.size());
    int tie = 0;
    for (qsizetype i = 0; i < common; ++i) {
        if (p[i] == q[i])
            continue;
        const char16_t x = foldedUnit(p[i]);
        const char16_t y = foldedUnit(q[i]);
        if (x != y)
            return x < y ? -1 : 1;
        // Only the first difference in case is kept, and it counts only if nothing else differs:
        // "A.jpg" comes before "a.jpg" as 0x41 < 0x61, but "a.jpg" before "A.jpgx" because it is
        // shorter.
        if (tie == 0)
            tie = p[i] < q[i] ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return tie;
}

std::vector<qsizetype> nameOrder(qsizetype count, const std::function<QStringView(qsizetype)> &nameAt)
{
    return sortedIndexes<qsizetype>(count, nameAt);
}

void sortNames(QStringList &names)
{
    const std::vector<qsizetype> order =
        nameOrder(names.size(), [&names](qsizetype i) { return QStringView(names.at(i)); });
    QStringList sorted;
    sorted.reserve(names.size());
    // The order was made from views of these strings, so they are moved out only now; each index
    // occurs once.
    for (qsizetype index : order)
        sorted.append(std::move(names[index]));
    names = std::move(sorted);
}

QStringList namesBeginningWith(qsizetype count, const std::function<QStringView(qsizetype)> &nameAt,
                               QStringView prefix)
{
    qsizetype low = 0;
    qsizetype high = count;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (compareNames(nameAt(middle), prefix) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    QStringList found;
    for (qsizetype i = low; i < count; ++i) {
        const QStringView name = nameAt(i);
        // A shorter name from here on differs from the prefix in some unit and sorts after it, so
        // no later name can match.
        if (name.size() < prefix.size())
            break;
        bool alike = true;
        for (qsizetype u = 0; u < prefix.size() && alike; ++u)
            alike = foldedUnit(name.utf16()[u]) == foldedUnit(prefix.utf16()[u]);
        if (!alike)
            break;
        // A name alike but for case does not end the loop: for "ab", "Abc" may stand before "abd".
        if (name.startsWith(prefix))
            found.append(name.toString());
    }
    return found;
}
