// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

namespace platform {

// Whether the folder path ends with a separator of this system's paths: '/' everywhere, and '\' too on
// Windows. Each system has its own source file for it.
bool endsWithPathSeparator(const QString &path);

// Whether the character separates the folders of a path on this system.
bool isPathSeparator(QChar character);

// The path of a name in a folder, joined by one separator.
inline QString pathInFolder(const QString &folder, const QString &name)
{
    if (endsWithPathSeparator(folder))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace platform
