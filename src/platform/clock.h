// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QDate>

namespace platform {

// Today's date, as the page run asks for it; tests fix it.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDate today() = 0;
};

} // namespace platform
