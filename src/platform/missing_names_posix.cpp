// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/missing_names.h"

#include <QByteArray>
#include <QFile>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

namespace {

// Fewer names than this are looked at one by one: a read of a large folder costs more.
constexpr qsizetype oneByOne = 256;

bool exists(int folderFd, const char *name)
{
    struct stat st;
    return fstatat(folderFd, name, &st, 0) == 0;
}

} // namespace

QStringList missingNames(const QString &folder, const QStringList &names)
{
    QStringList missing;
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        // Nothing of the folder can be read, so no name of it can be found.
        return names;
    }
    const int folderFd = dirfd(dir);
    if (names.size() < oneByOne) {
        for (const QString &name : names) {
            if (!exists(folderFd, QFile::encodeName(name).constData()))
                missing.append(name);
        }
        closedir(dir);
        return missing;
    }

    QSet<QByteArray> present;
    present.reserve(names.size());
    while (const dirent *entry = readdir(dir)) {
        // A link counts as there only while its target is.
        if ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) && !exists(folderFd, entry->d_name))
            continue;
        present.insert(QByteArray(entry->d_name));
    }
    closedir(dir);
    for (const QString &name : names) {
        if (!present.contains(QFile::encodeName(name)))
            missing.append(name);
    }
    return missing;
}

} // namespace platform
