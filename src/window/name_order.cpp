#include "window/name_order.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The first folded units of a name, four to a word and the first in the high bits, padded with zero
// (no name holds U+0000). Two keys that differ order their names as compareNames does; equal keys
// leave it to compareNames. The keys lie side by side, so sorting touches the names' own text only
// for names that share their first letters.
constexpr int keyUnits = 16;

struct SortKey
{
    std::array<quint64, keyUnits / 4> words;
    qsizetype index;
};

SortKey sortKey(const QString &name, qsizetype index)
{
    SortKey key{{}, index};
    const char16_t *units = reinterpret_cast<const char16_t *>(name.constData());
    const qsizetype size = std::min<qsizetype>(name.size(), keyUnits);
    for (qsizetype i = 0; i < size; ++i)
        key.words[size_t(i / 4)] |= quint64(foldedUnit(units[i])) << (16 * (3 - i % 4));
    return key;
}

} // namespace

int compareNames(const QString &a, const QString &b)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(a.constData());
    const char16_t *q = reinterpret_cast<const char16_t *>(b.constData());
    const qsizetype common = qMin(a.size(), b.size());
    int tie = 0;
    for (qsizetype i = 0; i < common; ++i) {
        if (p[i] == q[i])
            continue;
        const char16_t x = foldedUnit(p[i]);
        const char16_t y = foldedUnit(q[i]);
        if (x != y)
            return x < y ? -1 : 1;
        if (tie == 0)
            tie = p[i] < q[i] ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return tie;
}

void sortNames(QStringList &names)
{
    std::vector<SortKey> keys;
    keys.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        keys.push_back(sortKey(names.at(i), i));
    std::sort(keys.begin(), keys.end(), [&names](const SortKey &a, const SortKey &b) {
        if (a.words != b.words)
            return a.words < b.words;
        return compareNames(names.at(a.index), names.at(b.index)) < 0;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const SortKey &key : keys)
        sorted.append(std::move(names[key.index]));
    names = std::move(sorted);
}
