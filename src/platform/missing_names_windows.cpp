// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/missing_names.h"

#include "platform/path_separator.h"

#include <QFileInfo>

namespace platform {

QStringList missingNames(const QString &folder, const QStringList &names)
{
    QStringList missing;
    QString prefix = folder;
    // A root such as "C:/" already ends with a separator and gets no second one.
    if (!endsWithPathSeparator(folder))
        prefix += QLatin1Char('/');
    for (const QString &name : names) {
        // exists follows links, so a link without its target counts as missing.
        if (!QFileInfo::exists(prefix + name))
            missing.append(name);
    }
    return missing;
}

} // namespace platform
