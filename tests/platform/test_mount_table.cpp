// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
//
// The drive of a folder is told by the text of the mount table, without asking any file system; the
// table writes a blank as "\040", and a drive mounted on a path with a blank is found as it stands.
#include "faults/tmpfs_mount.h"
#include "platform/system_drives.h"
#include "support/root_cases.h"
#include "support/test_folder.h"

#include <QFileInfo>
#include <QtTest>

class TestMountTable : public QObject
{
    Q_OBJECT

private slots:
    void driveOfComesFromTheMountTable();
};

void TestMountTable::driveOfComesFromTheMountTable()
{
    ORVANTA_ROOT_CASE();
    TestFolder folder;
    const QString mountFolder = folder.createFolder(QStringLiteral("with blank"));
    TmpfsMount mount(mountFolder, QStringLiteral("size=1m"));
    if (!mount.ok())
        QSKIP(qPrintable(mount.reason()));
    platform::SystemDrives drives;
    QCOMPARE(drives.driveOf(mountFolder), mountFolder);
    QCOMPARE(drives.driveOf(mountFolder + QStringLiteral("/inner/gone")), mountFolder);
    QCOMPARE(drives.driveOf(folder.path()), drives.driveOf(QFileInfo(folder.path()).path()));
    bool listed = false;
    for (const platform::Drive &drive : drives.drives())
        listed = listed || drive.rootPath == mountFolder;
    QVERIFY(listed);
}

QTEST_MAIN(TestMountTable)
#include "test_mount_table.moc"
