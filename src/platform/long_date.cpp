// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/long_date.h"

#include <QLocale>

namespace platform {

QString longDate(const QDate &date)
{
    // The system locale is asked on each call; an invalid date gives an empty text.
    return QLocale::system().toString(date, QLocale::LongFormat);
}

} // namespace platform
