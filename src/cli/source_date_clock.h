// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/clock.h"

#include <QByteArray>

// The day that SOURCE_DATE_EPOCH gives, seconds since 1970-01-01 UTC, taken as today, as reproducible
// builds expect of the tools they run.
class SourceDateClock : public platform::Clock
{
public:
    // False when the text is no count of seconds.
    static bool read(const QByteArray &epoch, QDate &day);

    explicit SourceDateClock(const QDate &day) : m_day(day) {}
    QDate today() override { return m_day; }

private:
    QDate m_day;
};
