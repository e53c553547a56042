// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/system_clock.h"

namespace platform {

QDate SystemClock::today()
{
    return QDate::currentDate();
}

} // namespace platform
