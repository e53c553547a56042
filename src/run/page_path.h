// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

namespace run {

// The page's full path: the folder and "«fileName».html" joined by one separator, in the system's
// own form ("c:\photos\index.html" on Windows).
QString pageTargetPath(const QString &folder, const QString &fileName);

} // namespace run
