// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/utf8_name.h"

#include <QStringDecoder>

namespace listing {

// Decodes in one stateless call, so a sequence cut off at the end becomes U+FFFD instead of
// awaiting more bytes.
QString utf8Name(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace listing
