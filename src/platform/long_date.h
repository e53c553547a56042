#pragma once

#include <QDate>
#include <QString>

namespace platform {

// The date in the user's long date format, as the system locale defines it.
QString longDate(const QDate &date);

// Today's date in the user's long date format.
QString todayLongDate();

} // namespace platform
