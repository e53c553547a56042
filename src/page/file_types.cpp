// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/file_types.h"

// Finds a type's row by searching the fileTypes table, by enum value or by name.
const FileTypeEntry &fileTypeEntry(FileType type)
{
    for (const FileTypeEntry &entry : fileTypes) {
        if (entry.type == type)
            return entry;
    }
    // Each FileType needs a row in the table, or the search ends here.
    Q_UNREACHABLE();
    return fileTypes[0];
}

bool fileTypeFromName(QStringView name, FileType &type)
{
    for (const FileTypeEntry &entry : fileTypes) {
        // Case counts: "graphics" finds nothing, and type then stays unchanged.
        if (name == QLatin1String(entry.name)) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

QString listPattern(FileType type)
{
    return QString::fromLatin1(fileTypeEntry(type).listPattern);
}

QString runPattern(FileType type)
{
    const char *pattern = fileTypeEntry(type).runPattern;
    return pattern ? QString::fromLatin1(pattern) : QString();
}
