// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/name_order.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Appends the unit in the UTF-8 scheme, which keeps the order of the values byte by byte.
void appendUnit(std::string &key, char16_t unit)
{
    if (unit < 0x80) {
        key.push_back(char(unit));
    } else if (unit < 0x800) {
        key.push_back(char(0xC0 | (unit >> 6)));
        key.push_back(char(0x80 | (unit & 0x3F)));
    } else {
        key.push_back(char(0xE0 | (unit >> 12)));
        key.push_back(char(0x80 | ((unit >> 6) & 0x3F)));
        key.push_back(char(0x80 | (unit & 0x3F)));
    }
}

// The first 16 bytes of a key are kept in the key itself as two big-endian words, so most comparisons
// need neither the arena nor memcmp.
struct SortKey
{
    quint64 head[2];
    size_t offset;
    size_t length;
    qsizetype index;
};

quint64 bigEndianWord(const char *bytes, size_t available)
{
    quint64 word = 0;
    for (size_t i = 0; i < 8; ++i)
        word = (word << 8) | (i < available ? quint64(uchar(bytes[i])) : 0);
    return word;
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
        if (tie == 0)
            tie = p[i] < q[i] ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return tie;
}

std::vector<qsizetype> nameOrder(qsizetype count, const std::function<QStringView(qsizetype)> &nameAt)
{
    // One byte key per name, compared with memcmp: the folded units, a zero byte (no name holds
    // U+0000, and it sorts a shorter name before a longer one it begins), then the units as they are
    // for names equal but for case. This gives exactly the order of compareNames.
    std::string arena;
    arena.reserve(size_t(count) * 32);
    std::vector<SortKey> keys;
    keys.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView name = nameAt(i);
        const size_t offset = arena.size();
        const char16_t *units = name.utf16();
        for (qsizetype u = 0; u < name.size(); ++u)
            appendUnit(arena, foldedUnit(units[u]));
        arena.push_back('\0');
        for (qsizetype u = 0; u < name.size(); ++u)
            appendUnit(arena, units[u]);
        keys.push_back({{0, 0}, offset, arena.size() - offset, i});
    }
    const char *base = arena.data();
    for (SortKey &key : keys) {
        const char *bytes = base + key.offset;
        key.head[0] = bigEndianWord(bytes, key.length);
        key.head[1] = key.length > 8 ? bigEndianWord(bytes + 8, key.length - 8) : 0;
    }
    // A key shorter than 16 bytes is padded with zero bytes in its head; a zero byte occurs in a key
    // only as its separator, after which the keys differ anyway, so equal heads still need the rest.
    std::sort(keys.begin(), keys.end(), [base](const SortKey &x, const SortKey &y) {
        if (x.head[0] != y.head[0])
            return x.head[0] < y.head[0];
        if (x.head[1] != y.head[1])
            return x.head[1] < y.head[1];
        const int order = std::memcmp(base + x.offset, base + y.offset, std::min(x.length, y.length));
        return order != 0 ? order < 0 : x.length < y.length;
    });
    std::vector<qsizetype> order;
    order.reserve(keys.size());
    for (const SortKey &key : keys)
        order.push_back(key.index);
    return order;
}

void sortNames(QStringList &names)
{
    const std::vector<qsizetype> order =
        nameOrder(names.size(), [&names](qsizetype i) { return QStringView(names.at(i)); });
    QStringList sorted;
    sorted.reserve(names.size());
    for (qsizetype index : order)
        sorted.append(std::move(names[index]));
    names = std::move(sorted);
}
