#include "platform/system_drives.h"

#include "platform/system_drives_os.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>

namespace platform {

namespace {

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
        result.append({root, QDir::toNativeSeparators(root)});
    }
    const QString systemRoot = QDir::rootPath();
    // In a chroot the root folder need not be a mount point of its own, yet it is always there.
    if (!seen.contains(systemRoot))
        result.append({systemRoot, QDir::toNativeSeparators(systemRoot)});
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
    return mountedRootState(rootPath);
}

QString SystemDrives::driveOf(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    QString best;
    const QList<Drive> all = drives();
    for (const Drive &drive : all) {
        if (holds(drive.rootPath, clean) && drive.rootPath.size() > best.size())
            best = drive.rootPath;
    }
    if (best.isEmpty())
        best = all.isEmpty() ? QDir::rootPath() : all.first().rootPath;
    return best;
}

QString SystemDrives::startFolder()
{
    return QDir::rootPath();
}

QString SystemDrives::currentFolder(const QString &rootPath)
{
    return rootPath;
}

} // namespace platform
