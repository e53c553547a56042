// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/clock.h"

namespace platform {

// The system clock in the local time zone.
class SystemClock : public Clock
{
public:
    QDate today() override;
};

} // namespace platform
