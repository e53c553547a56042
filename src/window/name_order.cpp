#include "window/name_order.h"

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
