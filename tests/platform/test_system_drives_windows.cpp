// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The drives of Windows: the machine's drive letters as "c:", the start on c:, a drive that is not
// ready, and each drive's current folder as the system keeps it for the process.
#include "platform/system_drives.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

class TestSystemDrivesWindows : public QObject
{
    Q_OBJECT

private slots:
    void drivesAreLettersInOrder();
    void startsOnDriveC();
    void driveOfIsThePathsLetter();
    void driveWithoutItsFolderIsNotReady();
    void currentFolderIsTheSystems();

private:
    platform::SystemDrives m_drives;
};

void TestSystemDrivesWindows::drivesAreLettersInOrder()
{
    const QList<platform::Drive> drives = m_drives.drives();
    QVERIFY(!drives.isEmpty());
    QString previous;
    for (const platform::Drive &drive : drives) {
        QCOMPARE(drive.label.size(), 2);
        QVERIFY(drive.label.at(0) >= QLatin1Char('a') && drive.label.at(0) <= QLatin1Char('z'));
        QCOMPARE(drive.label.at(1), QLatin1Char(':'));
        QCOMPARE(drive.rootPath, drive.label.toUpper() + QLatin1Char('/'));
        QVERIFY(drive.label > previous);
        previous = drive.label;
    }
    QCOMPARE(m_drives.state(QStringLiteral("C:/")), platform::DriveState::Ready);
}

void TestSystemDrivesWindows::startsOnDriveC()
{
    QCOMPARE(platform::SystemDrives::startFolder(), QStringLiteral("C:/"));
}

void TestSystemDrivesWindows::driveOfIsThePathsLetter()
{
    QCOMPARE(m_drives.driveOf(QStringLiteral("C:/Windows/system32")), QStringLiteral("C:/"));
    QCOMPARE(m_drives.driveOf(QStringLiteral("z:\\tmp")), QStringLiteral("Z:/"));
    QCOMPARE(m_drives.driveOf(QStringLiteral("c:")), QStringLiteral("C:/"));
    // A network path has no letter; the drive list stays on the start drive.
    QCOMPARE(m_drives.driveOf(QStringLiteral("//server/share/photos")), QStringLiteral("C:/"));
}

// A drive letter whose folder is gone answers as a drive without its medium does. (Wine reaches no
// file through such a letter, so the same drive made ready again is not checked here.)
void TestSystemDrivesWindows::driveWithoutItsFolderIsNotReady()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::wstring target =
        QDir::toNativeSeparators(folder.filePath(QStringLiteral("gone"))).toStdWString();
    QVERIFY(DefineDosDeviceW(DDD_NO_BROADCAST_SYSTEM, L"Q:", target.c_str()));
    const auto removeDrive = qScopeGuard([&] {
        DefineDosDeviceW(DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE | DDD_NO_BROADCAST_SYSTEM, L"Q:",
                         target.c_str());
    });

    bool listed = false;
    for (const platform::Drive &drive : m_drives.drives())
        listed = listed || drive.label == QLatin1String("q:");
    QVERIFY2(listed, "a drive that is not ready is still a drive of the list");
    QCOMPARE(m_drives.state(QStringLiteral("Q:/")), platform::DriveState::NotReady);
}

void TestSystemDrivesWindows::currentFolderIsTheSystems()
{
    const QString previous = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(folder.path().startsWith(QLatin1String("C:"), Qt::CaseInsensitive));
    QVERIFY(QDir::setCurrent(folder.path()));

    QString expected = QDir::cleanPath(folder.path());
    expected[0] = expected.at(0).toUpper();
    QCOMPARE(m_drives.currentFolder(QStringLiteral("C:/")), expected);
    // A drive the process has not been on opens on its root.
    for (const platform::Drive &drive : m_drives.drives()) {
        if (drive.label != QLatin1String("c:") &&
            m_drives.state(drive.rootPath) == platform::DriveState::Ready &&
            !previous.startsWith(drive.label, Qt::CaseInsensitive)) {
            QCOMPARE(m_drives.currentFolder(drive.rootPath), drive.rootPath);
        }
    }
}

QTEST_GUILESS_MAIN(TestSystemDrivesWindows)
#include "test_system_drives_windows.moc"
