// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/page_path.h"

#include "platform/path_separator.h"

#include <QDir>

namespace run {

// Joins folder and name into the page's path, adding .html even to a name that ends with it.
QString pageTargetPath(const QString &folder, const QString &fileName)
{
    return QDir::toNativeSeparators(platform::pathInFolder(folder, fileName + QStringLiteral(".html")));
}

} // namespace run
