// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The names of the list that the folder no longer holds, in the list's order: gone, renamed, or a link
// whose target is gone. Many names are looked up in one read of the folder rather than one system
// call each, so checking 100,000 marked files costs about as much as listing them once. Each system
// has a source file of its own.
QStringList missingNames(const QString &folder, const QStringList &names);

} // namespace platform
