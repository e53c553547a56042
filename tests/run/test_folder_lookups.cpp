// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Which of a list of names a folder no longer holds, for few names (looked at one by one) and for many
// (one read of the folder): both ways must give the same answer. The read also finds what an earlier run
// may have left under the store's temporary names.
#include "run/folder_lookups.h"

#include "page/entry_names.h"
#include "support/test_folder.h"

#include <QtTest>

class TestFolderLookups : public QObject
{
    Q_OBJECT

private slots:
    void missing_data();
    void missing();
    void unreadableFolder();
    void leftoverCandidatesComeWithTheRead_data();
    void leftoverCandidatesComeWithTheRead();
};

void TestFolderLookups::missing_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("few names") << 10;
    QTest::newRow("many names") << 2000;
}

void TestFolderLookups::missing()
{
    QFETCH(int, count);
    TestFolder folder;
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("Фото %1.jpg").arg(i));
    folder.createFiles(names);
    // A link counts while its target is there; a folder and a hidden file count as names too.
    QVERIFY(QFile::link(folder.filePath(names.at(0)), folder.filePath(QStringLiteral("link.jpg"))));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("nowhere.jpg")),
                        folder.filePath(QStringLiteral("dangling.jpg"))));
    folder.createFolder(QStringLiteral("sub"));
    folder.createFile(QStringLiteral(".hidden.jpg"));

    QVERIFY(QFile::remove(folder.filePath(names.at(3))));
    QVERIFY(QFile::rename(folder.filePath(names.at(5)), folder.filePath(QStringLiteral("renamed.jpg"))));

    const QStringList asked =
        QStringList{QStringLiteral("dangling.jpg"), QStringLiteral("link.jpg"), QStringLiteral("sub"),
                    QStringLiteral(".hidden.jpg"), QStringLiteral("never there.jpg")} +
        names;
    const QStringList expected = {QStringLiteral("dangling.jpg"), QStringLiteral("never there.jpg"),
                                  names.at(3), names.at(5)};
    const run::EntryCheck check = run::SystemFolderLookups().checkEntries(folder.path(), asked);
    QCOMPARE(check.gone, expected);
}

// A folder gone as a whole: the store tells of it, so no name is told gone.
void TestFolderLookups::unreadableFolder()
{
    TestFolder folder;
    const QStringList names = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")};
    QVERIFY(run::SystemFolderLookups()
                .checkEntries(folder.filePath(QStringLiteral("gone")), names)
                .gone.isEmpty());
}

// The read of many names brings the names of the store's temporary files with it, so the store need not
// read the folder again; a look at a few names reads nothing and brings none.
void TestFolderLookups::leftoverCandidatesComeWithTheRead_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("read");
    QTest::newRow("few names, looked at one by one") << 10 << false;
    QTest::newRow("many names, one read") << 2000 << true;
}

void TestFolderLookups::leftoverCandidatesComeWithTheRead()
{
    QFETCH(int, count);
    QFETCH(bool, read);
    TestFolder folder;
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("p%1.jpg").arg(i));
    folder.createFiles(names);
    folder.createFiles({QStringLiteral(".orvanta-Ab12Cd"), QStringLiteral(".orvanta-notes1")});
    folder.createFolder(QStringLiteral(".orvanta-folder"));

    const run::EntryCheck check = run::SystemFolderLookups().checkEntries(folder.path(), names);
    QVERIFY(check.gone.isEmpty());
    QCOMPARE(check.leftoverCandidates.has_value(), read);
    if (read) {
        QStringList candidates = *check.leftoverCandidates;
        candidates.sort();
        QCOMPARE(candidates,
                 (QStringList{QStringLiteral(".orvanta-Ab12Cd"), QStringLiteral(".orvanta-notes1")}));
    }
}

QTEST_GUILESS_MAIN(TestFolderLookups)
#include "test_folder_lookups.moc"
