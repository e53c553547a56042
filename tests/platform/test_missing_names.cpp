// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Which of a list of names a folder no longer holds, for few names (looked at one by one) and for many
// (one read of the folder): both ways must give the same answer.
#include "platform/missing_names.h"
#include "support/test_folder.h"

#include <QtTest>

class TestMissingNames : public QObject
{
    Q_OBJECT

private slots:
    void missing_data();
    void missing();
    void unreadableFolder();
};

void TestMissingNames::missing_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("few names") << 10;
    QTest::newRow("many names") << 2000;
}

void TestMissingNames::missing()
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
    QCOMPARE(platform::missingNames(folder.path(), asked), expected);
}

void TestMissingNames::unreadableFolder()
{
    TestFolder folder;
    const QStringList names = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")};
    QCOMPARE(platform::missingNames(folder.filePath(QStringLiteral("gone")), names), names);
}

QTEST_GUILESS_MAIN(TestMissingNames)
#include "test_missing_names.moc"
