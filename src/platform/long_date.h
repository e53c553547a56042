// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QDate>
#include <QString>

namespace platform {

// The date in the user's long date format, as the system locale defines it.
QString longDate(const QDate &date);

} // namespace platform
