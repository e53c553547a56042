// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/path_separator.h"

namespace platform {

// False for an empty path, so pathInFolder turns an empty folder into "/name".
bool endsWithPathSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/'));
}

bool isPathSeparator(QChar character)
{
    // A backslash is an ordinary character of a name here.
    return character == QLatin1Char('/');
}

} // namespace platform
