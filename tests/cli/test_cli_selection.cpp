// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Which files go into the page, and where the page goes: every file of the type's list in list order,
// the NAMEs, --include, --exclude and --skip-hidden; standard output, a file named with --output, the
// date line's text.
#include "cli_process.h"
#include "platform/code_page.h"
#include "platform/long_date.h"
#include "run/page_path.h"
#include "support/read_all.h"
#include "support/test_folder.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// The names of the page's entries, in the page's order.
QStringList entriesOf(const QByteArray &page)
{
    // Goes through the page line by line and takes at most one alt text and one link from each.
    // Names are decoded as Latin-1, which is enough for the ASCII names this test puts in its
    // folder.
    QStringList entries;
    for (const QByteArray &line : page.split('\n')) {
        // The marker is six characters long, hence start + 6 for the first character of the name.
        // In alt="b.jpg" the next quote ends it, leaving b.jpg.
        const qsizetype start = line.indexOf(" alt=\"");
        if (start >= 0)
            entries.append(
                QString::fromLatin1(line.mid(start + 6, line.indexOf('"', start + 6) - start - 6)));
        // Types shown as links have their names in href instead. This marker is nine characters
        // long, and the name again runs to the next quote.
        const qsizetype link = line.indexOf("<a href=\"");
        // A line with this word holds a link that belongs to the page itself and not to a file of
        // the folder, so it must not count as an entry.
        if (link >= 0 && !line.contains("kelvane"))
            entries.append(QString::fromLatin1(line.mid(link + 9, line.indexOf('"', link + 9) - link - 9)));
    }
    return entries;
}

} // namespace

// Each test starts the real program through runCli() and judges it by exit code, standard output
// and the files on disk. The folder is filled once and shared, so the tests send their pages to
// standard output or to another folder; a page left in it would change what later runs see.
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
    void argumentsKeepALeadingMark_data();
    void argumentsKeepALeadingMark();

private:
    TestFolder m_folder;
    TestFolder m_others; // a picture and a record, beside the folder of the page
};

void TestCliSelection::initTestCase()
{
    // Seven pictures, two text files and one video, created out of order. Capitals, a leading dot,
    // an underscore and a name with two dots are there for the patterns and the sorting in the
    // rows below.
    m_folder.createFiles({QStringLiteral("b.jpg"), QStringLiteral("A.JPG"), QStringLiteral("c.png"),
                          QStringLiteral(".hidden.gif"), QStringLiteral("d.tiff"), QStringLiteral("e.bmp"),
                          QStringLiteral("skip_me.jpg"), QStringLiteral("notes.txt"),
                          QStringLiteral("read.me.txt"), QStringLiteral("clip.avi")});
}

void TestCliSelection::chosenFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("every file of the list, in its order")
        << QStringList{}
        << QStringList{QStringLiteral(".hidden.gif"), QStringLiteral("A.JPG"),  QStringLiteral("b.jpg"),
                       QStringLiteral("c.png"),       QStringLiteral("d.tiff"), QStringLiteral("e.bmp"),
                       QStringLiteral("skip_me.jpg")};
    QTest::newRow("NAMEs in list order, not in the order given")
        << QStringList{QStringLiteral("e.bmp"), QStringLiteral("A.JPG"), QStringLiteral("c.png")}
        << QStringList{QStringLiteral("A.JPG"), QStringLiteral("c.png"), QStringLiteral("e.bmp")};
    // The page goes by the list of files and not by the arguments, so a repeated NAME does not
    // repeat the entry.
    QTest::newRow("a NAME given twice goes in once")
        << QStringList{QStringLiteral("b.jpg"), QStringLiteral("b.jpg")}
        << QStringList{QStringLiteral("b.jpg")};
    QTest::newRow("include, without regard to case")
        << QStringList{QStringLiteral("--include"), QStringLiteral("*.JPG")}
        << QStringList{QStringLiteral("A.JPG"), QStringLiteral("b.jpg"), QStringLiteral("skip_me.jpg")};
    // A file needs to match one of the patterns, not all: a* brings A.JPG and *.png brings c.png.
    // The second pattern is joined with = to cover that form too.
    QTest::newRow("includes add up") << QStringList{QStringLiteral("--include"), QStringLiteral("a*"),
                                                    QStringLiteral("--include=*.png")}
                                     << QStringList{QStringLiteral("A.JPG"), QStringLiteral("c.png")};
    QTest::newRow("exclude") << QStringList{QStringLiteral("--exclude"), QStringLiteral("skip*"),
                                            QStringLiteral("--exclude"), QStringLiteral("*.tiff")}
                             << QStringList{QStringLiteral(".hidden.gif"), QStringLiteral("A.JPG"),
                                            QStringLiteral("b.jpg"), QStringLiteral("c.png"),
                                            QStringLiteral("e.bmp")};
    // The include leaves A.JPG, b.jpg and skip_me.jpg, and the exclude then takes the last of them
    // away.
    QTest::newRow("include then exclude")
        << QStringList{QStringLiteral("--include"), QStringLiteral("*.jpg"), QStringLiteral("--exclude"),
                       QStringLiteral("skip_*")}
        << QStringList{QStringLiteral("A.JPG"), QStringLiteral("b.jpg")};
    // One value can hold several patterns, split at the semicolon. Both .hidden.gif and c.png
    // match, and --skip-hidden drops the first.
    QTest::newRow("skip hidden") << QStringList{QStringLiteral("--skip-hidden"), QStringLiteral("--include"),
                                                QStringLiteral("*.gif;*.png")}
                                 << QStringList{QStringLiteral("c.png")};
    // Naming a file does not shield it from --exclude: b.jpg is given as a NAME and still left
    // out.
    QTest::newRow("NAMEs narrowed by exclude")
        << QStringList{QStringLiteral("--exclude"), QStringLiteral("b*"), QStringLiteral("b.jpg"),
                       QStringLiteral("c.png")}
        << QStringList{QStringLiteral("c.png")};
    QTest::newRow("text files as links")
        << QStringList{QStringLiteral("--file-type"), QStringLiteral("text")}
        << QStringList{QStringLiteral("notes.txt"), QStringLiteral("read.me.txt")};
    QTest::newRow("media files") << QStringList{QStringLiteral("--file-type"), QStringLiteral("media")}
                                 << QStringList{QStringLiteral("clip.avi")};
    // Finding nothing is no error: the test still wants exit code 0 and a complete page, just with
    // no entries.
    QTest::newRow("no file of the type: a page all the same")
        << QStringList{QStringLiteral("--file-type"), QStringLiteral("archives")} << QStringList{};
}

void TestCliSelection::chosenFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, entries);
    QStringList options;
    QStringList names;
    // Sorts a row's arguments into options and NAMEs, because the folder has to go between them on
    // the command line. From --exclude, b*, b.jpg, c.png the first two become options and the last
    // two NAMEs.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(QLatin1String("--"))) {
            options << arguments[i];
            // An option takes the next argument as its value unless it has an = or is
            // --skip-hidden. Another switch without a value used in a row must be added here, or
            // it would swallow the argument after it.
            if (!arguments[i].contains(QLatin1Char('=')) && arguments[i] != QLatin1String("--skip-hidden"))
                options << arguments[++i];
        } else {
            names << arguments[i];
        }
    }
    // Taken before the run and compared after it: with the page on standard output, the folder
    // must be left exactly as it was.
    const QStringList before = treeContents(m_folder.path());
    const CliRun run =
        runCli(options + QStringList{QStringLiteral("-o"), QStringLiteral("-"), m_folder.path()} + names);
    QVERIFY2(!run.crashed && run.exitCode == 0, qPrintable(run.err));
    // Shows that the page came out to its very end, with the CR LF line ending kept on standard
    // output.
    QVERIFY(run.out.endsWith("</html>\r\n"));
    QCOMPARE(entriesOf(run.out), entries);
    QCOMPARE(treeContents(m_folder.path()), before);
}

void TestCliSelection::outputFileAndStandardOutputAgree()
{
    TestFolder elsewhere;
    const QString page = elsewhere.filePath(QStringLiteral("album.htm"));
    // The fixed date text keeps the two runs comparable; with the current date they could differ
    // if midnight fell between them.
    const QStringList arguments = {QStringLiteral("--insert-date"), QStringLiteral("--date-text"),
                                   QStringLiteral("вчера"), m_folder.path()};
    const CliRun toFile = runCli(QStringList{QStringLiteral("--output"), page} + arguments);
    // With the page in a file, standard output has to stay empty.
    QVERIFY2(toFile.exitCode == 0 && toFile.out.isEmpty(), qPrintable(toFile.err));
    const CliRun toOutput = runCli(QStringList{QStringLiteral("--output=-")} + arguments);
    QVERIFY2(toOutput.exitCode == 0, qPrintable(toOutput.err));
    QCOMPARE(readAll(page), toOutput.out);
    // --output replaces the usual place of the page, so none named index may turn up in the folder
    // of pictures.
    QVERIFY(!QFile::exists(run::pageTargetPath(m_folder.path(), QStringLiteral("index"))));
    // Only the page was written there: no temporary file is left beside it.
    QCOMPARE(treeContents(elsewhere.path()), QStringList{QStringLiteral("album.htm")});
}

// The record that --print-options writes, read back with --options, gives the page of the options it
// was printed from, byte for byte.
void TestCliSelection::printedOptionsGiveTheSamePage()
{
    // Texts with quotes, tags, a backslash and Cyrillic letters have to pass through the JSON
    // record and still give the same bytes on the page.
    const QStringList options = {QStringLiteral("--page-title"),
                                 QStringLiteral("«Сад» & <b>\"дом\"</b>"),
                                 QStringLiteral("--wavy-title"),
                                 QStringLiteral("--insert-date"),
                                 QStringLiteral("--back-color"),
                                 QStringLiteral("ffeedd"),
                                 QStringLiteral("--file-type"),
                                 QStringLiteral("text"),
                                 QStringLiteral("--custom-image-size"),
                                 QStringLiteral("--status-text"),
                                 QStringLiteral("\\'бег'"),
                                 QStringLiteral("--scrolling-status"),
                                 QStringLiteral("--date-text"),
                                 QStringLiteral("весной")};
    // Folder and NAME are part of the direct run here, and of the printing run below, but not of
    // the last run, which has to find them in the record.
    const QStringList page = {QStringLiteral("--output"), QStringLiteral("-"), m_folder.path(),
                              QStringLiteral("read.me.txt")};
    const CliRun direct = runCli(options + page);
    QVERIFY2(direct.exitCode == 0, qPrintable(direct.err));

    const CliRun printed = runCli(options + QStringList{QStringLiteral("--print-options"), m_folder.path(),
                                                        QStringLiteral("read.me.txt")});
    QVERIFY2(printed.exitCode == 0, qPrintable(printed.err));
    TestFolder records;
    // The printed bytes are stored untouched, just as a shell redirection would store them.
    const QString record = records.createFile(QStringLiteral("record.json"), printed.out);
    // The date line's text is no field of the record; the rest comes from the record alone.
    const CliRun again = runCli({QStringLiteral("--options"), record, QStringLiteral("--date-text"),
                                 QStringLiteral("весной"), QStringLiteral("-o-")});
    QVERIFY2(again.exitCode == 0, qPrintable(again.err));
    QCOMPARE(again.out, direct.out);
    // Two equal pages could both be wrong. The folder also has notes.txt of the same type, so this
    // single entry shows that the NAME was respected.
    QCOMPARE(entriesOf(direct.out), QStringList{QStringLiteral("read.me.txt")});
}

void TestCliSelection::dateLine_data()
{
    QTest::addColumn<QString>("epoch");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    // The last second of a leap day in UTC, 1709251199 as an epoch. East of UTC the local date is
    // already 1 March, so there the row passes only if the day is taken in UTC.
    const QDate day(2024, 2, 29);
    const QString epoch = QString::number(QDateTime(day, QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch());
    QTest::newRow("today") << QString() << QStringList{} << platform::longDate(QDate::currentDate());
    QTest::newRow("SOURCE_DATE_EPOCH") << epoch << QStringList{} << platform::longDate(day);
    // The tags are expected on the page as given: the date text is not escaped.
    QTest::newRow("the date text over SOURCE_DATE_EPOCH")
        << epoch << QStringList{QStringLiteral("--date-text"), QStringLiteral("<i>весной</i>")}
        << QStringLiteral("<i>весной</i>");
}

void TestCliSelection::dateLine()
{
    QFETCH(QString, epoch);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    const CliRun run = runCli(
        arguments + QStringList{QStringLiteral("--insert-date"), QStringLiteral("-o-"), m_folder.path()},
        cliEnvironment(epoch));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The whole line is built, from the opening tags to CR LF, so the date must stand alone
    // between the tags with nothing before or after it.
    QByteArray expected = "<p align=\"center\"><b><font size=\"3\">";
    // Appends the text to the bytes in the page's encoding, where each Cyrillic letter is one
    // byte: "весной" adds six, not the twelve of UTF-8.
    platform::appendWindows1251(line, expected);
    QVERIFY2(run.out.contains(QByteArray(expected + "</font></b></p>\r\n")), run.out.constData());
}

void TestCliSelection::argumentsKeepALeadingMark_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QJsonValue>("value");

    // U+FEFF is the byte order mark. Decoders often drop it at the start of a text, which here
    // would silently change a name or a title.
    const QString mark(QChar(0xFEFF));
    const QString folder = m_folder.path();
    // The file is really created under the marked name, in m_others, so that the folder of the
    // page keeps the contents the other tests count on.
    const QString picture = m_others.createFile(mark + QStringLiteral("sky.jpg"));
    // As an editor writes it: the mark as its bytes, not as an escape.
    const QString record =
        m_others.createFile(QStringLiteral("record.json"), "{\"pageTitle\": \"\xEF\xBB\xBFT2\"}");
    QTest::newRow("page title") << QStringList{QStringLiteral("--page-title"), mark + QStringLiteral("T2"),
                                               folder}
                                << QStringLiteral("pageTitle") << QJsonValue(mark + QStringLiteral("T2"));
    QTest::newRow("page title after =")
        << QStringList{QStringLiteral("--page-title=") + mark + QStringLiteral("T2"), folder}
        << QStringLiteral("pageTitle") << QJsonValue(mark + QStringLiteral("T2"));
    QTest::newRow("page name") << QStringList{QStringLiteral("--file-name"), mark + QStringLiteral("index"),
                                              folder}
                               << QStringLiteral("fileName") << QJsonValue(mark + QStringLiteral("index"));
    // No folder of this name is created here, yet the run must succeed: --print-options writes the
    // record without needing the folder to exist.
    QTest::newRow("folder") << QStringList{mark + QStringLiteral("Album")} << QStringLiteral("folder")
                            << QJsonValue(mark + QStringLiteral("Album"));
    QTest::newRow("file name") << QStringList{folder, mark + QStringLiteral("photo.gif")}
                               << QStringLiteral("selectedEntries")
                               << QJsonValue(
                                      QJsonArray::fromStringList({mark + QStringLiteral("photo.gif")}));
    // The mark stands in the middle of the path but at the start of the file name cut from it, so
    // the cutting must not lose it either.
    QTest::newRow("background picture")
        << QStringList{QStringLiteral("--background-image"), picture, folder}
        << QStringLiteral("backgroundImageName") << QJsonValue(mark + QStringLiteral("sky.jpg"));
    QTest::newRow("text of a record")
        << QStringList{QStringLiteral("--options"), record, folder} << QStringLiteral("pageTitle")
        << QJsonValue(mark + QStringLiteral("T2"));
}

// A text, a name or a path given on the command line or in a record keeps a U+FEFF at its start, as a name
// on disk does; the record printed holds it too.
void TestCliSelection::argumentsKeepALeadingMark()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, field);
    QFETCH(QJsonValue, value);

    const CliRun run = runCli(QStringList{QStringLiteral("--print-options")} + arguments);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Output that is not valid JSON gives an empty object, whose fields are undefined, so the
    // comparison below fails in that case as well.
    const QJsonObject record = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(record.value(field), value);
}

QTEST_GUILESS_MAIN(TestCliSelection)
#include "test_cli_selection.moc"
