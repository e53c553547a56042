// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/page_path.h"

#include "platform/path_separator.h"

#include <QDir>

namespace run {

QString pathInFolder(const QString &folder, const QString &name)
{
    if (platform::endsWithPathSeparator(folder))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString pageTargetPath(const QString &folder, const QString &fileName)
{
    return QDir::toNativeSeparators(pathInFolder(folder, fileName + QStringLiteral(".html")));
}

} // namespace run
