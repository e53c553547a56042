// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Of the files under the store's temporary names, a run takes away only old leftovers that begin with
// our page head: the user's own files of such names stay, on every system.
#include "page/page_options.h"
#include "support/earlier_orvanta_page.h"
#include "support/read_all.h"
#include "support/recording_window.h"
#include "support/test_folder.h"
#include "support/write_file.h"
#include "window/generate_page.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Every name in a folder, hidden ones included.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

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

    const QByteArray cutPage = earlierOrvantaPage().left(300);
    QTest::newRow("the user's notes")
        << QStringLiteral(".orvanta-notes1") << QByteArray("data\n") << 72 << false;
    QTest::newRow("the user's backup")
        << QStringLiteral(".orvanta-Backup") << QByteArray("backup\n") << 72 << false;
    QTest::newRow("the user's report")
        << QStringLiteral(".orvanta-Report") << QByteArray("report\n") << 72 << false;
    QTest::newRow("an old file of the pattern that is not our page head")
        << QStringLiteral(".orvanta-abc123") << QByteArray("<html>\r\n<head>\r\n<title>Моя</title>\r\n") << 72
        << false;
    QTest::newRow("our page head under a name not of the pattern")
        << QStringLiteral(".orvanta-page.html") << cutPage << 72 << false;
    QTest::newRow("our page cut off, an hour old")
        << QStringLiteral(".orvanta-fresh1") << cutPage << 1 << false;
    QTest::newRow("our page cut off, three days old")
        << QStringLiteral(".orvanta-a1b2c3") << cutPage << 72 << true;
}

// The stale-file cleanup once took any file of the name pattern a day old: ".orvanta-notes1" went.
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
    QVERIFY(writeFile(path, bytes));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * ageInHours),
                             QFileDevice::FileModificationTime));
    file.close();
    RecordingWindow window(folder, {QStringLiteral("a.jpg")});
    PageOptions options;

    QVERIFY(GeneratePage(options, window, window.services()));

    QStringList expected = {QStringLiteral("a.jpg"), QStringLiteral("index.html")};
    if (!removed)
        expected.append(name);
    expected.sort();
    QCOMPARE(entriesOf(folder), expected);
    if (!removed)
        QCOMPARE(readAll(path), bytes);
}

QTEST_GUILESS_MAIN(TestPageLeftovers)
#include "test_page_leftovers.moc"
