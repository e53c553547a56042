// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/source_date_clock.h"

#include <QDateTime>

// Trims the text and reads it as whole seconds, refusing negatives and overflow; 86400 gives 2
// January 1970 in UTC.
bool SourceDateClock::read(const QByteArray &epoch, QDate &day)
{
    bool ok = false;
    const qint64 seconds = epoch.trimmed().toLongLong(&ok);
    if (!ok || seconds < 0)
        return false;
    day = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date();
    return day.isValid();
}
