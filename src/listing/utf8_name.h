// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArrayView>
#include <QString>

namespace listing {

// A name's UTF-8 bytes as its text, with a leading U+FEFF kept, which QString::fromUtf8 drops as a byte
// order mark: a name may start with it, and without it the text names another file. Bytes that are
// not UTF-8 become U+FFFD.
QString utf8Name(QByteArrayView bytes);

} // namespace listing
