// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The drives of Unix-like systems: the mounted file systems, and the drive of a path from the mount
// table's text.
#include "platform/system_drives.h"

#include "platform/mount_table.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <cerrno>
#include <dirent.h>

#include <algorithm>

namespace platform {

namespace {

// How paths compare on these systems' file systems.
Qt::CaseSensitivity pathCase()
{
    return Qt::CaseSensitive;
}

// The reason opendir gives tells a drive without its medium from one that cannot be read.
DriveState rootOpenState(const QString &rootPath)
{
    DIR *dir = opendir(QFile::encodeName(rootPath).constData());
    if (!dir) {
        switch (errno) {
#ifdef ENOMEDIUM
        case ENOMEDIUM:
#endif
        case ENXIO:
        case ENODEV:
        case EIO:
        case ENOENT: // the mount folder itself has gone with the device
            return DriveState::NotReady;
        default:
            return DriveState::Failed;
        }
    }
    closedir(dir);
    return DriveState::Ready;
}

// Kernel and container file systems with nothing a user keeps files in.
bool isPseudoFileSystem(const QByteArray &type)
{
    static const QSet<QByteArray> pseudo = {"proc",    "sysfs",       "devpts",   "devtmpfs", "cgroup",
                                            "cgroup2", "mqueue",      "debugfs",  "tracefs",  "securityfs",
                                            "pstore",  "bpf",         "configfs", "fusectl",  "hugetlbfs",
                                            "autofs",  "binfmt_misc", "nsfs",     "efivarfs", "rpc_pipefs"};
    return pseudo.contains(type);
}

bool holds(const QString &root, const QString &path)
{
    if (path.compare(root, pathCase()) == 0)
        return true;
    if (!path.startsWith(root, pathCase()))
        return false;
    return root.endsWith(QLatin1Char('/')) || path.at(root.size()) == QLatin1Char('/');
}

// The root of an absolute path by its text: "C:/" for "c:/photos", "//server/share/" for a share.
QString rootOfText(const QString &clean)
{
    if (clean.size() >= 2 && clean.at(1) == QLatin1Char(':') && clean.at(0).isLetter())
        return clean.left(1).toUpper() + QStringLiteral(":/");
    if (clean.startsWith(QLatin1String("//"))) {
        const qsizetype server = clean.indexOf(QLatin1Char('/'), 2);
        const qsizetype share = server < 0 ? -1 : clean.indexOf(QLatin1Char('/'), server + 1);
        return share < 0 ? clean + QLatin1Char('/') : clean.left(share + 1);
    }
    return QDir::rootPath();
}

} // namespace

QList<Drive> SystemDrives::drives()
{
    QList<Drive> result;
    QSet<QString> seen;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (!volume.isValid() || isPseudoFileSystem(volume.fileSystemType()))
            continue;
        const QString root = volume.rootPath();
        if (seen.contains(root) || !QFileInfo(root).isDir())
            continue;
        seen.insert(root);
        result.append({root, labelOf(root)});
    }
    const QString systemRoot = QDir::rootPath();
    // In a chroot the root folder need not be a mount point of its own, yet it is always there.
    if (!seen.contains(systemRoot))
        result.append({systemRoot, labelOf(systemRoot)});
    std::sort(result.begin(), result.end(), [&](const Drive &a, const Drive &b) {
        const bool aFirst = a.rootPath.compare(systemRoot, pathCase()) == 0;
        const bool bFirst = b.rootPath.compare(systemRoot, pathCase()) == 0;
        if (aFirst != bFirst)
            return aFirst;
        return a.rootPath.compare(b.rootPath, pathCase()) < 0;
    });
    return result;
}

DriveState SystemDrives::state(const QString &rootPath)
{
    const DriveState opened = rootOpenState(rootPath);
    if (opened != DriveState::Ready)
        return opened;
    // The system's root cannot be unmounted or lack a medium, whatever the mount table shows of it.
    if (QDir::cleanPath(rootPath).compare(QDir::rootPath(), pathCase()) == 0)
        return DriveState::Ready;
    const QStorageInfo volume(rootPath);
    if (!volume.isValid() || !volume.isReady())
        return DriveState::NotReady;
    // Unmounted since the list was read: the folder is there but belongs to another file system now.
    if (QDir::cleanPath(volume.rootPath()).compare(QDir::cleanPath(rootPath), pathCase()) != 0)
        return DriveState::NotReady;
    // The root folder opened already in rootOpenState.
    return DriveState::Ready;
}

QString SystemDrives::driveOf(const QString &path)
{
    // By the mount table's text: asking each mounted file system, as drives() does, would wait on
    // every one that stopped answering.
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    QString best;
    const QList<MountPoint> mounts = readMountTable();
    for (const MountPoint &mount : mounts) {
        if (isPseudoFileSystem(mount.fileType))
            continue;
        if (holds(mount.rootPath, clean) && mount.rootPath.size() > best.size())
            best = mount.rootPath;
    }
    if (best.isEmpty())
        best = rootOfText(clean);
    return best;
}

QString SystemDrives::startFolder()
{
    return QDir::rootPath();
}

QString SystemDrives::labelOf(const QString &rootPath)
{
    return Drives::labelOf(rootPath);
}

QString SystemDrives::currentFolder(const QString &rootPath)
{
    return rootPath;
}

} // namespace platform
