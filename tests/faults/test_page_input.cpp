// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Bad input that must come out right: whatever the file names and texts hold, a browser reading the
// stored page gets back exactly those names and texts, and every link reaches its file.
#include "faults/page_reading.h"
#include "page/page_options.h"
#include "support/recording_window.h"
#include "support/test_folder.h"
#include "window/generate_page.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// True only if the file could be opened and its one byte was written, so the caller can tell a
// name the file system refuses. An existing file would be emptied first.
bool createFile(const QString &folder, const QString &name)
{
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// A text of exactly `length` UTF-16 units made of `piece`, never ending inside a surrogate pair.
QString repeatedTo(const QString &piece, qsizetype length)
{
    // Integer division rounds down, hence one more repeat before the cut. The 25-unit piece used
    // below gives 100000 / 25 + 1 = 4001 repeats, or 100025 units, cut to 100000. The piece must
    // not be empty and the length must be above zero.
    QString text = piece.repeated(length / piece.size() + 1).left(length);
    // The cut may fall between the two halves of an emoji. The lone first half is replaced, not
    // dropped, so the length stays exact.
    if (text.back().isHighSurrogate())
        text.back() = QLatin1Char('x');
    return text;
}

enum class EntryForm
{
    Images,
    SizedImages,
    NameLinks
};

// Images sets neither flag and so relies on the defaults for the rest. Opening the page is
// switched off, as these tests only read the stored file.
PageOptions optionsFor(EntryForm form)
{
    PageOptions options;
    options.openWhenDone = false;
    options.customImageSize = form == EntryForm::SizedImages;
    options.namesAsLinks = form == EntryForm::NameLinks;
    return options;
}

// Names the form in failure messages. The strings are literals, so the returned pointer stays
// valid.
const char *formName(EntryForm form)
{
    switch (form) {
    case EntryForm::Images:
        return "images";
    case EntryForm::SizedImages:
        return "sized images";
    case EntryForm::NameLinks:
        return "name links";
    }
    return "";
}

} // namespace

// The tests judge a page by reading it back: PageReading splits the stored file into entries and
// the browser functions undo the escaping, so the checks compare decoded text and do not depend on
// how a character was escaped.
class TestPageInput : public QObject
{
    Q_OBJECT

private slots:
    void fileNamesReachTheirFiles_data();
    void fileNamesReachTheirFiles();
    void textsReadBack_data();
    void textsReadBack();
    void hundredThousandEntries();
};

void TestPageInput::fileNamesReachTheirFiles_data()
{
    QTest::addColumn<QString>("name");
    // Text without control characters also reads back as the shown name.
    QTest::addColumn<bool>("shownExactly");

    // These four rows fill the 255 bytes that common Linux file systems allow, counted in UTF-8.
    // ASCII: 251 + 4 for ".jpg". Cyrillic: 125 × 2 + 5. CJK: 83 × 3 + 6. Emoji: 61 × 4 + 11.
    QTest::newRow("255 bytes, ASCII") << QString(251, QLatin1Char('a')) + QStringLiteral(".jpg") << true;
    QTest::newRow("255 bytes, Cyrillic") << QString(125, QChar(0x044F)) + QStringLiteral("a.jpg") << true;
    QTest::newRow("255 bytes, CJK") << QString(83, QChar(0x6F22)) + QStringLiteral("ab.jpg") << true;
    QTest::newRow("255 bytes, emoji")
        << QStringLiteral("😀").repeated(61) + QStringLiteral("abcdefg.jpg") << true;
    // All ASCII punctuation except "/", which separates folders and cannot be part of a name.
    const QString punctuation = QStringLiteral("!\"#$%&'()*+,-.:;<=>?@[\\]^_`{|}~");
    for (const QChar c : punctuation) {
        const QString row = QStringLiteral("ASCII punctuation ") + c;
        QTest::newRow(qPrintable(row)) << QStringLiteral("a") + c + QStringLiteral("b.jpg") << true;
        // The first place is a case of its own: an unescaped "#b.jpg" or "?b.jpg" would be read as
        // a fragment or a query of the page itself and not as a file.
        QTest::newRow(qPrintable(row + QStringLiteral(" first"))) << c + QStringLiteral("b.jpg") << true;
    }
    QTest::newRow("every ASCII punctuation character") << punctuation + QStringLiteral(".jpg") << true;
    // Left as it is, the part before the colon would be taken for a URL scheme, as in "http:".
    QTest::newRow("a name that reads as a scheme") << QStringLiteral("photo:1.jpg") << true;
    QTest::newRow("a name that reads as a drive letter") << QStringLiteral("c|") << true;
    // Browsers strip plain spaces from both ends of a link, so these reach the file only when
    // escaped.
    QTest::newRow("spaces at both ends") << QStringLiteral("  spaced out.jpg  ") << true;
    // The name holds text that looks like references, also "&lt" without its semicolon, which
    // browsers accept. It must come back literally and not as "&A<.jpg".
    QTest::newRow("character references") << QStringLiteral("&amp;&#65;&lt.jpg") << true;
    QTest::newRow("markup") << QStringLiteral("<img src=x onerror=alert(1)>.jpg") << true;
    QTest::newRow("Arabic") << QStringLiteral("مرحبا بالعالم.jpg") << true;
    QTest::newRow("CJK") << QStringLiteral("漢字の写真.jpg") << true;
    QTest::newRow("emoji") << QStringLiteral("😀🎉.jpg") << true;
    // Browsers drop raw tabs and line breaks from a link, so an unescaped one would lead to a file
    // of another name.
    QTest::newRow("tab and line break") << QStringLiteral("a\tb\nc.jpg") << true;
    QTest::newRow("carriage return") << QStringLiteral("a\rb.jpg") << true;
    QTest::newRow("other control characters") << QStringLiteral("a\u0001\u001Fb\u007F.jpg") << true;
    // For this row only the link is checked; the shown name is not compared.
    QTest::newRow("C1 control") << QStringLiteral("a\u0085b.jpg") << false;
}

void TestPageInput::fileNamesReachTheirFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, shownExactly);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!createFile(folder.path(), name)) {
#ifdef Q_OS_WIN
        // Windows forbids these characters in names; the window warns about them before a run.
        QSKIP("Windows does not take this name");
#else
        QFAIL("the file system does not take this name");
#endif
    }
    QVERIFY(createFile(folder.path(), QStringLiteral("plain.jpg")));

    // The three runs share one folder, so the second and third replace the index.html of the run
    // before.
    for (const EntryForm form : {EntryForm::Images, EntryForm::SizedImages, EntryForm::NameLinks}) {
        PageOptions options = optionsFor(form);
        // The plain name goes first and the row's name second, and the checks below rely on the
        // page keeping that order.
        RecordingWindow window(folder.path(), {QStringLiteral("plain.jpg"), name});
        QVERIFY(GeneratePage(options, window, window.services()));

        const PageReading page(folder.filePath(QStringLiteral("index.html")));
        QVERIFY(page.bytes().endsWith("</body>\r\n</html>\r\n"));
        const QList<PageReading::Entry> entries = page.entries();
        // Exactly two entries: a name that holds markup must neither add an entry nor swallow one.
        QCOMPARE(entries.size(), 2);
        const PageReading::Entry &entry = entries[1];
        // Checked before the bytes are compared, so a link that cannot be read is reported with
        // its error and the form it came from.
        QVERIFY2(entry.link.ok(),
                 qPrintable(QString::fromLatin1(formName(form)) + QStringLiteral(": ") + entry.link.error));
        // A browser reads a link's escaped bytes as UTF-8, on every system.
        QCOMPARE(entry.link.bytes, name.toUtf8());
        // Goes the whole way back: the decoded link must name a file that is really in the folder.
        QVERIFY(QFileInfo::exists(folder.path() + QLatin1Char('/') + QString::fromUtf8(entry.link.bytes)));
        if (shownExactly) {
            QVERIFY2(entry.shown.ok(), qPrintable(entry.shown.error));
            QCOMPARE(entry.shown.text, name);
        }
        QCOMPARE(entries[0].link.bytes, QByteArray("plain.jpg"));
    }
}

void TestPageInput::textsReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Cyrillic") << QStringLiteral("Мои фотографии — лето 2026");
    QTest::newRow("CJK") << QStringLiteral("我的照片 夏天 写真");
    QTest::newRow("emoji") << QStringLiteral("Отпуск 😀🌊🏖️");
    QTest::newRow("Arabic") << QStringLiteral("صوري في الصيف");
    QTest::newRow("Greek, Hebrew, Devanagari") << QStringLiteral("Φωτογραφίες שלום नमस्ते");
    QTest::newRow("100,000 characters") << repeatedTo(QStringLiteral("Заголовок 漢字😀 مرحبا Ω № "), 100000);
}

// The texts in every place the page holds them: the title as typed in its HTML positions (without
// markup), the messages and the status text inside script strings, quotes and script ends included.
void TestPageInput::textsReadBack()
{
    QFETCH(QString, text);
    // Adds what could end the surrounding text early: both kinds of quotes, a backslash, the end
    // of the script element and the start of an HTML comment.
    const QString scriptText = text + QStringLiteral(" \"quoted\" 'single' \\ </script><!-- end");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Two runs cover the variants: the first has the plain title and the fixed status, the second
    // the wavy title and the scrolling status.
    for (const bool wavy : {false, true}) {
        PageOptions options;
        options.openWhenDone = false;
        // The plain title is used as HTML, where the added script end would count as markup, so
        // that run takes the bare text. The wavy title sits in a script string and can take all of
        // it.
        options.pageTitle = wavy ? scriptText : text;
        options.statusText = scriptText;
        options.openMessage = scriptText;
        options.closeMessage = scriptText;
        options.rightClickText = scriptText;
        options.openAlert = true;
        options.closeAlert = true;
        options.blockRightClick = true;
        options.fixedStatus = !wavy;
        options.scrollingStatus = wavy;
        options.wavyTitle = wavy;
        RecordingWindow window(folder.path(), {});
        QVERIFY(GeneratePage(options, window, window.services()));

        const PageReading page(folder.filePath(QStringLiteral("index.html")));
        QVERIFY(page.bytes().endsWith("</body>\r\n</html>\r\n"));
        // Cuts out the text between two marks and decodes it as a double-quoted script string. A
        // null result means that the marks were not found, which becomes a reading with an error;
        // an empty text would still be decoded.
        const auto script = [&](const QString &start, const QString &end) {
            const QString source = page.between(start, end);
            if (source.isNull())
                return browser::Reading{QString(), QByteArray(), QStringLiteral("no line ") + start};
            return browser::scriptLiteral(source, QLatin1Char('"'), true);
        };
        // A failed QVERIFY2 returns from this lambda only, so the failure is recorded and the
        // remaining places are still checked. A mismatch prints the place and not the texts, which
        // can exceed 100,000 characters.
        const auto check = [&](const char *where, const browser::Reading &reading, const QString &expected) {
            QVERIFY2(reading.ok(),
                     qPrintable(QString::fromLatin1(where) + QStringLiteral(": ") + reading.error));
            QVERIFY2(reading.text == expected, where);
        };

        if (!wavy) {
            check("<title>",
                  browser::htmlText(page.between(QStringLiteral("<title>"), QStringLiteral("</title>"))),
                  text);
            check("plain title",
                  browser::htmlText(page.between(QStringLiteral("<p align=\"center\"><b><font size=\"5\">"),
                                                 QStringLiteral("</font></b><br>"))),
                  text);
            check("fixed status", script(QStringLiteral("window.defaultStatus=\""), QStringLiteral("\";")),
                  scriptText);
        } else {
            check("wavy title", script(QStringLiteral("rollertext(\""), QStringLiteral("\")")), scriptText);
            // The asterisks around the scrolling text belong to the page's script. They are part
            // of the marks, so they are gone before the comparison.
            check("scrolling status", script(QStringLiteral("var yourtext = \"*"), QStringLiteral("*\";")),
                  scriptText);
        }
        check("open alert", script(QStringLiteral("alert(\""), QStringLiteral("\");")), scriptText);
        // The space before the bracket tells this call from the opening alert, which is written
        // without one.
        check("right-click text", script(QStringLiteral("alert (\""), QStringLiteral("\");")), scriptText);

        // The capture ends at the next double quote, so a quote of the message that stood
        // unescaped in the attribute would cut it short and fail the checks below.
        static const QRegularExpression unload(QStringLiteral("onUnload=\"([^\"]*)\""));
        // value(0) gives an empty string when there is no body line, so the test fails at the
        // match and not on a bad index.
        const QString body = page.lines().filter(QRegularExpression(QStringLiteral("^<body "))).value(0);
        const QRegularExpressionMatch handler = unload.match(body);
        QVERIFY2(handler.hasMatch(), qPrintable(body.left(200)));
        // The closing message is wrapped twice, as a script string inside an HTML attribute. The
        // attribute has to be undone first, as a browser does it, and the script string after
        // that.
        const browser::Reading value = browser::attributeValue(handler.captured(1));
        QVERIFY2(value.ok(), qPrintable(value.error));
        QVERIFY(value.text.startsWith(QLatin1String("window.alert('")) &&
                value.text.endsWith(QLatin1String("')")));
        // "window.alert('" is 14 characters long and "')" is 2: window.alert('Bye') becomes Bye')
        // and then Bye. The check of both ends above makes these cuts valid.
        check("close alert", browser::scriptLiteral(value.text.mid(14).chopped(2), QLatin1Char('\''), false),
              scriptText);
    }
}

void TestPageInput::hundredThousandEntries()
{
#ifdef Q_OS_WIN
    // Each file is made and then looked for by the run, which takes Wine minutes for 100,000.
    constexpr int count = 10000;
#else
    constexpr int count = 100000;
#endif
    QStringList names;
    names.reserve(count);
    // Every third name, from the first on, starts with "a&b" and the others with "c": 0 gives "a&b
    // фото #000000 漢.jpg", 1 gives "c фото #000001 漢.jpg". The padded number keeps the names
    // distinct, and "&", "#", the spaces and the non-Latin letters need care in each entry.
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("%1 фото #%2 漢.jpg")
                         .arg(i % 3 == 0 ? QStringLiteral("a&b") : QStringLiteral("c"))
                         .arg(i, 6, 10, QLatin1Char('0')));
    TestFolder folder;
    folder.createFiles(names);
    PageOptions options = optionsFor(EntryForm::NameLinks);
    RecordingWindow window(folder.path(), names);
    QVERIFY(GeneratePage(options, window, window.services()));

    const PageReading page(folder.filePath(QStringLiteral("index.html")));
    QVERIFY(page.bytes().endsWith("</body>\r\n</html>\r\n"));
    const QList<PageReading::Entry> entries = page.entries();
    // Has to pass before the loop, which uses the same index for both lists.
    QCOMPARE(entries.size(), names.size());
    // Compares link and shown name by position, so a lost, doubled or swapped entry is found too.
    // It stops at the first mismatch and names it.
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (entries[i].link.text != names[i] || entries[i].shown.text != names[i])
            QFAIL(qPrintable(QStringLiteral("entry %1 does not read back: %2").arg(i).arg(names[i])));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it
// supplies the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPageInput)
#include "test_page_input.moc"
