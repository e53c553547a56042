// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/clock.h"

// A clock that stands still on the date the test gives.
class FixedClock : public platform::Clock
{
public:
    explicit FixedClock(const QDate &date = QDate(2026, 5, 17)) : m_date(date) {}

    QDate today() override { return m_date; }
    void setToday(const QDate &date) { m_date = date; }

private:
    QDate m_date;
};
