// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

// A small tmpfs mounted over a folder for the life of the object, so a test can fill a disk or make a
// file system read-only. Mounting needs root and util-linux's mount; without them ok() is false and
// reason() says why, for the test to skip with.
class TmpfsMount
{
public:
    TmpfsMount(const QString &folder, const QString &options) : m_folder(folder)
    {
        if (geteuid() != 0) {
            m_reason = QStringLiteral("mounting a tmpfs needs root");
            return;
        }
        m_mounted = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                         QStringLiteral("tmpfs"), folder});
    }
    ~TmpfsMount()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool ok() const { return m_mounted; }
    QString reason() const { return m_reason; }

    // Remounts the file system read-only; the files on it stay.
    bool makeReadOnly()
    {
        return m_mounted && run({QStringLiteral("-o"), QStringLiteral("remount,ro"), m_folder});
    }

private:
    bool run(const QStringList &arguments)
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"), arguments);
        if (!mount.waitForFinished(30000)) {
            m_reason = QStringLiteral("mount did not run: ") + mount.errorString();
            return false;
        }
        if (mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
            m_reason = QStringLiteral("mount failed: ") +
                       QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
            return false;
        }
        return true;
    }

    QString m_folder;
    QString m_reason;
    bool m_mounted = false;
};
