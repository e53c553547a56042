// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The mount table on Linux: /proc/self/mountinfo, which the kernel writes without asking the file
// systems it lists.
#include "platform/mount_table.h"

#include <QFile>

namespace platform {

namespace {

// A field of mountinfo with its escapes ("\040" for a blank, "\134" for a backslash) undone.
QByteArray unescaped(const QByteArray &field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const bool octal = field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' &&
                           field[i + 1] <= '3' && field[i + 2] >= '0' && field[i + 2] <= '7' &&
                           field[i + 3] >= '0' && field[i + 3] <= '7';
        if (octal) {
            bytes.append(
                char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
        } else {
            bytes.append(field[i]);
        }
    }
    return bytes;
}

} // namespace

QList<MountPoint> readMountTable()
{
    QList<MountPoint> mounts;
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return mounts;
    // "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw,errors=continue": the fifth
    // field is the mount point, the first after " - " the file system's type.
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype separator = fields.indexOf(QByteArray("-"));
        if (fields.size() < 5 || separator < 5 || separator + 1 >= fields.size())
            continue;
        mounts.append({QFile::decodeName(unescaped(fields[4])), fields[separator + 1]});
    }
    return mounts;
}

} // namespace platform
