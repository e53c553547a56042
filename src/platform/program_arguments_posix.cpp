// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/program_arguments.h"

#include <QStringDecoder>

namespace platform {

QStringList argumentsAsGiven(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // ConvertInitialBom: without it the decoder takes a leading U+FEFF for a byte order mark.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        arguments.append(decoder.decode(QByteArrayView(argv[i])));
    }
    return arguments;
}

} // namespace platform
