// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/gui/shell_open.h"

bool isShellAddress(const QString &target)
{
    const qsizetype colon = target.indexOf(QLatin1Char(':'));
    // No colon gives -1 and "c:\x" gives 1: both are paths.
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = target.at(i);
        const bool allowed = c.isLetter() || (i > 0 && (c.isDigit() || c == QLatin1Char('+') ||
                                                        c == QLatin1Char('-') || c == QLatin1Char('.')));
        // isLetter and isDigit accept characters outside ASCII too, such as "é"; the second test
        // turns those away.
        if (!allowed || c.unicode() > 0x7F)
            return false;
    }
    return true;
}
