// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>

#include <optional>

namespace platform {

// The first bytes of a file, at most maxBytes, read in as many turns as the system takes:
// readSome(into, wanted, offset) reads at most wanted bytes from that offset of the file into into and
// returns how many, 0 at the end of the file or -1 on a failure. Nothing after a failure.
template <typename ReadSome> std::optional<QByteArray> readUpTo(qint64 maxBytes, const ReadSome &readSome)
{
    QByteArray bytes(maxBytes, Qt::Uninitialized);
    qint64 used = 0;
    while (used < maxBytes) {
        const qint64 got = readSome(bytes.data() + used, maxBytes - used, used);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        used += got;
    }
    bytes.truncate(used);
    return bytes;
}

} // namespace platform
