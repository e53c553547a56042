// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Of the files under the store's temporary names, a run takes away only old leftovers that begin with
// our page head: the user's own files of such names stay, on every system.
#include "page/page_options.h"
#include "support/entries_of.h"
#include "support/leftover_cases.h"
#include "support/read_all.h"
#include "support/recording_window.h"
#include "support/test_folder.h"
#include "window/generate_page.h"

#include <QtTest>

// Runs GeneratePage in a folder holding one picture and one planted file, then compares the
// folder's listing with what should remain. Each row from leftoverCases() gives the planted file's
// name, bytes, age in hours and whether it should go. The file has to be in place before the run,
// because the check is on what that run leaves.
class TestPageLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void onlyOurLeftoversGo_data();
    void onlyOurLeftoversGo();
};

void TestPageLeftovers::onlyOurLeftoversGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ageInHours");
    QTest::addColumn<bool>("removed");

    for (const LeftoverCase &leftover : leftoverCases())
        QTest::newRow(leftover.row) << leftover.name << leftover.bytes << leftover.ageInHours
                                    << leftover.removed;
}

void TestPageLeftovers::onlyOurLeftoversGo()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, ageInHours);
    QFETCH(bool, removed);

    TestFolder temporary;
    const QString folder = temporary.createFolder(QStringLiteral("photos"));
    temporary.createFile(QStringLiteral("photos/a.jpg"));
    const QString path = folder + QLatin1Char('/') + name;
    QVERIFY(writeLeftover(path, bytes, ageInHours));
    RecordingWindow window(folder, {QStringLiteral("a.jpg")});
    PageOptions options;

    QVERIFY(GeneratePage(options, window, window.services()));

    // The run adds index.html, so a removed leftover leaves two names and a kept one makes three.
    QStringList expected = {QStringLiteral("a.jpg"), QStringLiteral("index.html")};
    if (!removed)
        expected.append(name);
    // List comparison depends on order, and the appended name may sort before the others.
    expected.sort();
    QCOMPARE(entriesOf(folder), expected);
    // A kept file must also hold its planted bytes, so overwriting it fails too.
    if (!removed)
        QCOMPARE(readAll(path), bytes);
}

QTEST_GUILESS_MAIN(TestPageLeftovers)
#include "test_page_leftovers.moc"
