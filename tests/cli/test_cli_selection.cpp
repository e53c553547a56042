// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Which files go into the page, and where the page goes: every file of the type's list in list order,
// the NAMEs, --include, --exclude and --skip-hidden; standard output, a file named with --output, the
// date line's text.
#include "cli_process.h"
#include "page/generate_page.h"
#include "platform/code_page.h"
#include "platform/long_date.h"
#include "support/read_all.h"
#include "support/test_folder.h"

#include <QDateTime>
#include <QtTest>

namespace {

// The names of the page's entries, in the page's order.
QStringList entriesOf(const QByteArray &page)
{
    QStringList entries;
    for (const QByteArray &line : page.split('\n')) {
        const qsizetype start = line.indexOf(" alt=\"");
        if (start >= 0)
            entries.append(
                QString::fromLatin1(line.mid(start + 6, line.indexOf('"', start + 6) - start - 6)));
        const qsizetype link = line.indexOf("<a href=\"");
        if (link >= 0 && !line.contains("kelvane"))
            entries.append(QString::fromLatin1(line.mid(link + 9, line.indexOf('"', link + 9) - link - 9)));
    }
    return entries;
}

} // namespace

class TestCliSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chosenFiles_data();
    void chosenFiles();
    void outputFileAndStandardOutputAgree();
    void printedOptionsGiveTheSamePage();
    void dateLine_data();
    void dateLine();

private:
    TestFolder m_folder;
};

void TestCliSelection::initTestCase()
{
    m_folder.createFiles({"b.jpg", "A.JPG", "c.png", ".hidden.gif", "d.tiff", "e.bmp", "skip_me.jpg",
                          "notes.txt", "read.me.txt", "clip.avi"});
}

void TestCliSelection::chosenFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("every file of the list, in its order")
        << QStringList{}
        << QStringList{".hidden.gif", "A.JPG", "b.jpg", "c.png", "d.tiff", "e.bmp", "skip_me.jpg"};
    QTest::newRow("NAMEs in list order, not in the order given")
        << QStringList{"e.bmp", "A.JPG", "c.png"} << QStringList{"A.JPG", "c.png", "e.bmp"};
    QTest::newRow("a NAME given twice goes in once") << QStringList{"b.jpg", "b.jpg"} << QStringList{"b.jpg"};
    QTest::newRow("include, without regard to case")
        << QStringList{"--include", "*.JPG"} << QStringList{"A.JPG", "b.jpg", "skip_me.jpg"};
    QTest::newRow("includes add up") << QStringList{"--include", "a*", "--include=*.png"}
                                     << QStringList{"A.JPG", "c.png"};
    QTest::newRow("exclude") << QStringList{"--exclude", "skip*", "--exclude", "*.tiff"}
                             << QStringList{".hidden.gif", "A.JPG", "b.jpg", "c.png", "e.bmp"};
    QTest::newRow("include then exclude")
        << QStringList{"--include", "*.jpg", "--exclude", "skip_*"} << QStringList{"A.JPG", "b.jpg"};
    QTest::newRow("skip hidden") << QStringList{"--skip-hidden", "--include", "*.gif;*.png"}
                                 << QStringList{"c.png"};
    QTest::newRow("NAMEs narrowed by exclude")
        << QStringList{"--exclude", "b*", "b.jpg", "c.png"} << QStringList{"c.png"};
    QTest::newRow("text files as links")
        << QStringList{"--file-type", "text"} << QStringList{"notes.txt", "read.me.txt"};
    QTest::newRow("media files") << QStringList{"--file-type", "media"} << QStringList{"clip.avi"};
    QTest::newRow("no file of the type: a page all the same")
        << QStringList{"--file-type", "archives"} << QStringList{};
}

void TestCliSelection::chosenFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, entries);
    QStringList options;
    QStringList names;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(QLatin1String("--"))) {
            options << arguments[i];
            if (!arguments[i].contains(QLatin1Char('=')) && arguments[i] != QLatin1String("--skip-hidden"))
                options << arguments[++i];
        } else {
            names << arguments[i];
        }
    }
    const QStringList before = treeContents(m_folder.path());
    const CliRun run =
        runCli(options + QStringList{QStringLiteral("-o"), QStringLiteral("-"), m_folder.path()} + names);
    QVERIFY2(!run.crashed && run.exitCode == 0, qPrintable(run.err));
    QVERIFY(run.out.endsWith("</html>\r\n"));
    QCOMPARE(entriesOf(run.out), entries);
    QCOMPARE(treeContents(m_folder.path()), before);
}

void TestCliSelection::outputFileAndStandardOutputAgree()
{
    TestFolder elsewhere;
    const QString page = elsewhere.filePath(QStringLiteral("album.htm"));
    const QStringList arguments = {QStringLiteral("--insert-date"), QStringLiteral("--date-text"),
                                   QStringLiteral("вчера"), m_folder.path()};
    const CliRun toFile = runCli(QStringList{QStringLiteral("--output"), page} + arguments);
    QVERIFY2(toFile.exitCode == 0 && toFile.out.isEmpty(), qPrintable(toFile.err));
    const CliRun toOutput = runCli(QStringList{QStringLiteral("--output=-")} + arguments);
    QVERIFY2(toOutput.exitCode == 0, qPrintable(toOutput.err));
    QCOMPARE(readAll(page), toOutput.out);
    QVERIFY(!QFile::exists(pageTargetPath(m_folder.path(), QStringLiteral("index"))));
    // Only the page was written there: no temporary file is left beside it.
    QCOMPARE(treeContents(elsewhere.path()), QStringList{QStringLiteral("album.htm")});
}

// The record that --print-options writes, read back with --options, gives the page of the options it
// was printed from, byte for byte.
void TestCliSelection::printedOptionsGiveTheSamePage()
{
    const QStringList options = {"--page-title",
                                 "«Сад» & <b>\"дом\"</b>",
                                 "--wavy-title",
                                 "--insert-date",
                                 "--back-color",
                                 "ffeedd",
                                 "--file-type",
                                 "text",
                                 "--custom-image-size",
                                 "--status-text",
                                 "\\'бег'",
                                 "--scrolling-status",
                                 "--date-text",
                                 "весной"};
    const QStringList page = {QStringLiteral("--output"), QStringLiteral("-"), m_folder.path(),
                              QStringLiteral("read.me.txt")};
    const CliRun direct = runCli(options + page);
    QVERIFY2(direct.exitCode == 0, qPrintable(direct.err));

    const CliRun printed = runCli(options + QStringList{QStringLiteral("--print-options"), m_folder.path(),
                                                        QStringLiteral("read.me.txt")});
    QVERIFY2(printed.exitCode == 0, qPrintable(printed.err));
    TestFolder records;
    const QString record = records.createFile(QStringLiteral("record.json"), printed.out);
    // The date line's text is no field of the record; the rest comes from the record alone.
    const CliRun again = runCli({QStringLiteral("--options"), record, QStringLiteral("--date-text"),
                                 QStringLiteral("весной"), QStringLiteral("-o-")});
    QVERIFY2(again.exitCode == 0, qPrintable(again.err));
    QCOMPARE(again.out, direct.out);
    QCOMPARE(entriesOf(direct.out), QStringList{QStringLiteral("read.me.txt")});
}

void TestCliSelection::dateLine_data()
{
    QTest::addColumn<QString>("epoch");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    const QDate day(2024, 2, 29);
    const QString epoch = QString::number(QDateTime(day, QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch());
    QTest::newRow("today") << QString() << QStringList{} << platform::longDate(QDate::currentDate());
    QTest::newRow("SOURCE_DATE_EPOCH") << epoch << QStringList{} << platform::longDate(day);
    QTest::newRow("the date text over SOURCE_DATE_EPOCH")
        << epoch << QStringList{"--date-text", "<i>весной</i>"} << QStringLiteral("<i>весной</i>");
}

void TestCliSelection::dateLine()
{
    QFETCH(QString, epoch);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    QProcessEnvironment environment = cliEnvironment();
    if (!epoch.isEmpty())
        environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), epoch);
    const CliRun run = runCli(
        arguments + QStringList{QStringLiteral("--insert-date"), QStringLiteral("-o-"), m_folder.path()},
        environment);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QByteArray expected = "<p align=\"center\"><b><font size=\"3\">";
    platform::appendWindows1251(line, expected);
    QVERIFY2(run.out.contains(expected + "</font></b></p>\r\n"), run.out.constData());
}

QTEST_GUILESS_MAIN(TestCliSelection)
#include "test_cli_selection.moc"
