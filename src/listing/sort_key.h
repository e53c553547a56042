// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/name_order.h"

#include <QStringView>
#include <QtEndian>

namespace listing {

// A name's place in a sort by compareNames: the first 16 bytes of its folded units, so that most
// comparisons are two comparisons of words; only names alike in all 16 bytes are compared in full.
//
// The folded units are written in the UTF-8 scheme, which keeps the order of their values byte by
// byte, cut after 16 bytes and read as two big-endian words. A shorter name is padded with zero bytes:
// no name holds U+0000, so a name that begins a longer one comes first, as compareNames has it. A unit
// cut in two at the end still orders by the bytes that are there, and the full comparison settles the
// rest.
template <typename Index> struct SortKey
{
    quint64 head[2];
    Index index;

    void setHead(QStringView name)
    {
        constexpr size_t headBytes = 16;
        uchar bytes[headBytes + 2] = {};
        size_t used = 0;
        const char16_t *units = name.utf16();
        for (qsizetype i = 0; i < name.size() && used < headBytes; ++i) {
            const char16_t unit = foldedUnit(units[i]);
            if (unit < 0x80) {
                bytes[used++] = uchar(unit);
            } else if (unit < 0x800) {
                bytes[used++] = uchar(0xC0 | (unit >> 6));
                bytes[used++] = uchar(0x80 | (unit & 0x3F));
            } else {
                bytes[used++] = uchar(0xE0 | (unit >> 12));
                bytes[used++] = uchar(0x80 | ((unit >> 6) & 0x3F));
                bytes[used++] = uchar(0x80 | (unit & 0x3F));
            }
        }
        head[0] = qFromBigEndian<quint64>(bytes);
        head[1] = qFromBigEndian<quint64>(bytes + 8);
    }

    // The order of the two names these are the keys of.
    static bool less(const SortKey &x, QStringView xName, const SortKey &y, QStringView yName)
    {
        if (x.head[0] != y.head[0])
            return x.head[0] < y.head[0];
        if (x.head[1] != y.head[1])
            return x.head[1] < y.head[1];
        return compareNames(xName, yName) < 0;
    }
};

} // namespace listing
