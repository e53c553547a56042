// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QFile>

// How many notices inotify keeps for a watch before it runs over, or 0 where the system does not tell
// (any system but Linux).
inline int inotifyQueueLimit()
{
    QFile limit(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
    if (!limit.open(QIODevice::ReadOnly))
        return 0;
    return limit.readAll().trimmed().toInt();
}
