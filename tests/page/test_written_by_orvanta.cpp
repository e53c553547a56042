// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Telling a page of ours from any other file by its generator meta line, which the window asks about
// and the command-line tool refuses without --force; and a file that begins byte for byte as our pages
// do, which alone the store takes away when it lies under a temporary name of ours.
#include "page/written_by_orvanta.h"

#include "build_config.h"
#include "support/earlier_orvanta_page.h"
#include "support/test_folder.h"

#include <QtTest>

// Takes the page from earlierOrvantaPage, changes one detail in most rows and puts the result to
// two checks of different strictness. writtenByOrvanta puts up with LF line ends and an indented
// meta line; startsWithPageHead refuses both and lets only the version number vary. The first
// check is also tried by path, on files, a link and a folder.
class TestWrittenByOrvanta : public QObject
{
    Q_OBJECT

private slots:
    void fromBytes_data();
    void fromBytes();
    void fromPath();
    void startsWithPageHead_data();
    void startsWithPageHead();
};

void TestWrittenByOrvanta::fromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ours");

    const QByteArray page = earlierOrvantaPage();
    QTest::newRow("a page of this version") << page << true;
    QTest::newRow("a page of another version") << asWrittenByVersion(page, "1.2.3") << true;
    // QByteArray::replace changes the array it is called on, so the rows edit a copy and the page
    // stays whole for the rows after them.
    QTest::newRow("line ends changed to LF") << QByteArray(page).replace("\r\n", "\n") << true;
    QTest::newRow("the line indented")
        << QByteArray(page).replace("<meta name=\"GENERATOR\"", "  <meta name=\"GENERATOR\"") << true;
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("a user's page") << QByteArray("<html><head><title>Мой сайт</title></head></html>\r\n")
                                   << false;
    QTest::newRow("another generator")
        << QByteArray("<html>\r\n<head>\r\n<meta name=\"GENERATOR\" content=\"Some Editor 2.0\">\r\n")
        << false;
    QTest::newRow("the mark in UTF-8, not the page's code page")
        << QByteArray(page).replace("Kelvane\xae", "Kelvane\xc2\xae") << false;
    // Cut after the major version's dot, "Orvanta v3.".
    const qsizetype mark = page.indexOf(thisVersionMark());
    // A page without the mark would give -1, and the cut below would fall in the wrong place: the
    // row could then be refused for another reason than the one it names.
    QVERIFY(mark > 0);
    QTest::newRow("the line cut short") << page.left(mark + thisVersionMark().indexOf('.') + 1) << false;
    // The tag stands inside a paragraph here, with the user's text before it on the same line.
    QTest::newRow("the words inside the user's text")
        << QByteArray("<p>see <meta name=\"GENERATOR\" content=\"Kelvane\xae Orvanta v3\"> here</p>\r\n")
        << false;
}

void TestWrittenByOrvanta::fromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ours);
    // The view selects the overload that judges content; the one called with a QString in fromPath
    // takes a path.
    QCOMPARE(writtenByOrvanta(QByteArrayView(bytes)), ours);
}

void TestWrittenByOrvanta::fromPath()
{
    TestFolder folder;
    folder.createFile(QStringLiteral("ours.html"), earlierOrvantaPage());
    folder.createFile(QStringLiteral("theirs.html"), "<html></html>");
    QVERIFY(writtenByOrvanta(folder.filePath(QStringLiteral("ours.html"))));
#ifdef Q_OS_UNIX
    // A symbolic link (on Windows QFile::link makes a shortcut file, which is no page).
    QVERIFY(QFile::link(QStringLiteral("ours.html"), folder.filePath(QStringLiteral("link.html"))));
    // The link holds a bare name, which the system resolves from the link's own folder, so the
    // check has to follow it to the page.
    QVERIFY(writtenByOrvanta(folder.filePath(QStringLiteral("link.html"))));
#endif
    QVERIFY(!writtenByOrvanta(folder.filePath(QStringLiteral("theirs.html"))));
    // A missing file and a folder get a plain no, just as a foreign page does.
    QVERIFY(!writtenByOrvanta(folder.filePath(QStringLiteral("missing.html"))));
    QVERIFY(!writtenByOrvanta(folder.path()));
}

void TestWrittenByOrvanta::startsWithPageHead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ours");

    const QByteArray page = earlierOrvantaPage();
    // The title tag comes right after the generator line, so the bytes before it are the whole
    // head that the check needs.
    const qsizetype headEnd = page.indexOf("<title>");
    const QByteArray version = QByteArray("Orvanta v") + build::programVersion;
    QTest::newRow("a page of this version") << page << true;
    QTest::newRow("the head up to the generator line alone") << page.left(headEnd) << true;
    QTest::newRow("a page of another version") << QByteArray(page).replace(version, "Orvanta v1.2.3") << true;
    // Four bytes are more than the CR LF at the end of the line, so the tag itself loses its end.
    QTest::newRow("cut in the generator line") << page.left(headEnd - 4) << false;
    QTest::newRow("cut before the generator line") << page.left(page.indexOf("<meta name=")) << false;
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("the user's notes") << QByteArray("data\n") << false;
    QTest::newRow("line ends changed to LF") << QByteArray(page).replace("\r\n", "\n") << false;
    QTest::newRow("the line indented")
        << QByteArray(page).replace("<meta name=\"GENERATOR\"", "  <meta name=\"GENERATOR\"") << false;
    // The head is complete but starts at byte 10, and only a head at byte 0 counts.
    QTest::newRow("our page after other bytes") << "my notes\r\n" + page << false;
    // If the version were not found, replace would leave the page as it is; the check would accept
    // it and this row would fail, so the row cannot pass unnoticed on an unchanged page.
    QTest::newRow("a version with letters")
        << QByteArray(page).replace(version, QByteArray(version + "-beta")) << false;
    QTest::newRow("no version") << QByteArray(page).replace(version, "Orvanta v") << false;
    QTest::newRow("the mark in UTF-8, not the page's code page")
        << QByteArray(page).replace("Kelvane\xae", "Kelvane\xc2\xae") << false;
    // The charset lies outside the generator line, so this row shows that the rest of the head is
    // compared as well.
    QTest::newRow("another charset") << QByteArray(page).replace("windows-1251", "utf-8") << false;
}

void TestWrittenByOrvanta::startsWithPageHead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ours);
    // The leading colons are needed: inside the class the plain name means the test slot, which
    // hides the function under test.
    QCOMPARE(::startsWithPageHead(QByteArrayView(bytes)), ours);
}

QTEST_GUILESS_MAIN(TestWrittenByOrvanta)
#include "test_written_by_orvanta.moc"
