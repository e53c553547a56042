// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "expected_page.h"
#include "page/document.h"
#include "page/page_options.h"
#include "page/page_text.h"
#include "page/page_writer.h"
#include "support/written_line.h"

#include <QBuffer>
#include <QTest>

#include <functional>
#include <initializer_list>

using Mutation = std::function<void(PageOptions &)>;
// Lets a column of Qt Test's data table hold a function. A row's function changes a fresh
// PageOptions, so each row states only what differs from the defaults. The macro has to stand at
// global scope and before the first use of the type in a column.
Q_DECLARE_METATYPE(Mutation)

namespace {

// Writes one whole page into memory, with the fixed date text in place of today's, so the date
// never makes two runs differ. The flush comes before the buffer is read, while the writer still
// lives, so that nothing it may hold back is missing.
QByteArray pageBytes(const PageOptions &options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PageWriter writer(buffer);
    writeDocument(writer, options, fixedLongDate());
    writer.flush();
    return buffer.data();
}

// Decodes the page from windows-1251 and cuts it at each CR LF. The page ends with a line end, so
// the split leaves an empty last piece, which is dropped: a CR LF b CR LF gives a, b and an empty
// string. Without a closing line end this would drop a real line.
QStringList pageLines(const PageOptions &options)
{
    QStringList lines = platform::fromWindows1251(pageBytes(options)).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

const QStringList threeEntries = {QStringLiteral("cat.jpg"), QStringLiteral("dog photo.gif"),
                                  QStringLiteral("фото.bmp")};

// One text with every character that can break a script string, and characters windows-1251 lacks.
const QString trickyText =
    QStringLiteral("a\\b\"c'd</script>e</SCRIPT>f日") + QString::fromUcs4(U"\U0001F600");
// What trickyText must become inside a script string: a backslash before each backslash and quote,
// and between < and / so that the HTML parser sees no end of the script. Characters outside
// windows-1251 turn into UTF-16 escapes: 日 is 65E5, and U+1F600 gives the pair D83D and DE00, as
// 1F600 less 10000 is F600, whose upper ten bits are 3D and lower ten 200.
const QString trickyInScript = QStringLiteral("a\\\\b\\\"c\\'d<\\/script>e<\\/SCRIPT>f\\u65E5\\uD83D\\uDE00");

// A file name with every character that can cut a link short or end an attribute.
const QString trickyName = QStringLiteral("a&b<c>d\"e%f#g?h.jpg");
// In an address two layers apply: % # ? become %25 %23 %3F, since a browser would otherwise decode
// or cut the name there, and & < > and the double quote become HTML references, since the address
// stands in an attribute.
const QString trickyLink = QStringLiteral("a&amp;b&lt;c&gt;d&quot;e%25f%23g%3Fh.jpg");
const QString trickyShown = QStringLiteral("a&amp;b&lt;c&gt;d&quot;e%f#g?h.jpg");

} // namespace

// Checks the written page in three ways: whole pages byte for byte against stored ones, single
// lines for awkward texts and names, and line counts for texts with line breaks. The first way
// reads pageBytes directly, the other two go through pageLines.
class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    void wholePage_data();
    void wholePage();
    void textsInPlace_data();
    void textsInPlace();
    void oddCharacterAnywhereInName_data();
    void oddCharacterAnywhereInName();
    void lineBreaksStayInsideScripts();
};

// Each row pairs a change of the options with the name of its stored page, to which expectedPage
// adds the folder and .html. A change in what the program writes for a row needs that page written
// anew.
void TestDocument::wholePage_data()
{
    QTest::addColumn<Mutation>("mutate");
    QTest::addColumn<QString>("fixture");

    // The lambda is wrapped in Mutation because the value put into a row must have the exact type
    // of its column; the plain string literal is taken as a QString by Qt Test itself.
    QTest::newRow("defaults, no entries") << Mutation([](PageOptions &) {}) << "defaults_empty";
    QTest::newRow("defaults, three images")
        << Mutation([](PageOptions &o) { o.selectedEntries = threeEntries; }) << "defaults_three_images";
    QTest::newRow("background sound") << Mutation([](PageOptions &o) {
        o.useBackgroundSound = true;
        o.backgroundSoundName = QStringLiteral("music.mid");
    }) << "background_sound";
    QTest::newRow("open alert") << Mutation([](PageOptions &o) {
        o.openAlert = true;
        o.openMessage = QStringLiteral("Добро пожаловать!");
    }) << "open_alert";
    QTest::newRow("scrolling status")
        << Mutation([](PageOptions &o) { o.scrollingStatus = true; }) << "scrolling_status";
    QTest::newRow("fixed status") << Mutation([](PageOptions &o) { o.fixedStatus = true; }) << "fixed_status";
    QTest::newRow("colour chooser") << Mutation([](PageOptions &o) { o.colorChooser = true; })
                                    << "colour_chooser";
    QTest::newRow("right-click blocker") << Mutation([](PageOptions &o) {
        o.blockRightClick = true;
        o.rightClickText = QStringLiteral("Не копировать!");
    }) << "right_click";
    QTest::newRow("links in new window")
        << Mutation([](PageOptions &o) { o.linksInNewWindow = true; }) << "links_new_window";
    QTest::newRow("background picture") << Mutation([](PageOptions &o) {
        o.useBackgroundImage = true;
        o.backgroundImagePath = QStringLiteral("/pictures/sky.jpg");
        o.backgroundImageName = QStringLiteral("sky.jpg");
        o.textColorHex = QStringLiteral("336699");
    }) << "background_picture";
    QTest::newRow("colours") << Mutation([](PageOptions &o) {
        o.backColorHex = QStringLiteral("000080");
        o.textColorHex = QStringLiteral("FFFF00");
    }) << "colours";
    QTest::newRow("wavy title") << Mutation([](PageOptions &o) { o.wavyTitle = true; }) << "wavy_title";
    QTest::newRow("shadow title") << Mutation([](PageOptions &o) { o.shadowTitle = true; }) << "shadow_title";
    QTest::newRow("date, plain title")
        << Mutation([](PageOptions &o) { o.insertDate = true; }) << "date_plain";
    QTest::newRow("date, wavy title") << Mutation([](PageOptions &o) {
        o.insertDate = true;
        o.wavyTitle = true;
    }) << "date_wavy";
    QTest::newRow("date, shadow title") << Mutation([](PageOptions &o) {
        o.insertDate = true;
        o.shadowTitle = true;
    }) << "date_shadow";
    QTest::newRow("close alert") << Mutation([](PageOptions &o) {
        o.closeAlert = true;
        o.closeMessage = QStringLiteral("До свидания!");
    }) << "close_alert";
    // 160 by 120 differ from the 120 by 90 that a page carries when no size is set, so a page that
    // passed over these options would not match.
    QTest::newRow("custom size") << Mutation([](PageOptions &o) {
        o.customImageSize = true;
        o.imageWidth = QStringLiteral("160");
        o.imageHeight = QStringLiteral("120");
        o.selectedEntries = threeEntries;
    }) << "custom_size";
    QTest::newRow("names as links") << Mutation([](PageOptions &o) {
        o.namesAsLinks = true;
        o.selectedEntries = threeEntries;
    }) << "names_as_links";
    // The pair rows turn on switches that act on the same part of the page, here two title styles
    // and the date, to pin down what the page holds when both are set.
    QTest::newRow("pair: wavy and shadow with date") << Mutation([](PageOptions &o) {
        o.wavyTitle = true;
        o.shadowTitle = true;
        o.insertDate = true;
    }) << "wavy_shadow_date";
    QTest::newRow("pair: scrolling and fixed status") << Mutation([](PageOptions &o) {
        o.scrollingStatus = true;
        o.fixedStatus = true;
    }) << "scrolling_fixed";
    QTest::newRow("pair: background picture and chooser") << Mutation([](PageOptions &o) {
        o.useBackgroundImage = true;
        o.backgroundImagePath = QStringLiteral("/pictures/sky.jpg");
        o.backgroundImageName = QStringLiteral("sky.jpg");
        o.colorChooser = true;
    }) << "background_chooser";
    QTest::newRow("pair: names as links and custom size") << Mutation([](PageOptions &o) {
        o.namesAsLinks = true;
        o.customImageSize = true;
        o.selectedEntries = threeEntries;
    }) << "links_and_size";
    QTest::newRow("every switch on") << Mutation([](PageOptions &o) {
        o.pageTitle = QStringLiteral("Моя галерея");
        o.statusText = QStringLiteral("Смотрите!");
        o.rightClickText = QStringLiteral("Не копировать!");
        o.openMessage = QStringLiteral("Добро пожаловать!");
        o.closeMessage = QStringLiteral("До свидания!");
        o.textColorHex = QStringLiteral("336699");
        o.backgroundImagePath = QStringLiteral("/pictures/sky.jpg");
        o.backgroundImageName = QStringLiteral("sky.jpg");
        o.backgroundSoundName = QStringLiteral("music.mid");
        o.selectedEntries = threeEntries;
        // These are the fourteen switches that the rows above turn on singly. A switch added to
        // PageOptions has to be set here too, or the row no longer covers what its name says.
        o.customImageSize = o.namesAsLinks = o.useBackgroundImage = o.colorChooser = o.insertDate = true;
        o.linksInNewWindow = o.shadowTitle = o.wavyTitle = o.scrollingStatus = o.useBackgroundSound = true;
        o.openAlert = o.blockRightClick = o.fixedStatus = o.closeAlert = true;
    }) << "everything";
}

// A failed check inside comparePages returns from that helper alone and not from this slot, so the
// comparison has to stay the last step.
void TestDocument::wholePage()
{
    QFETCH(Mutation, mutate);
    QFETCH(QString, fixture);

    PageOptions options;
    mutate(options);
    comparePages(pageBytes(options), expectedPage(fixture));
}

// Each row puts one awkward text or file name into one place of the page and names the line that must
// stand in the page for it.
void TestDocument::textsInPlace_data()
{
    QTest::addColumn<Mutation>("mutate");
    QTest::addColumn<QString>("line");

    // File names: a browser must read back exactly the name, and the link must reach that file.
    QTest::newRow("name as image") << Mutation([](PageOptions &o) { o.selectedEntries = {trickyName}; })
                                   << QStringLiteral("<p align=\"center\"><img border=\"0\" src=\"") +
                                          trickyLink + QStringLiteral("\" alt=\"") + trickyShown +
                                          QStringLiteral("\"></p>");
    // No size is set, so the default 120 by 90 stands in the line. The name goes in three times:
    // as an address in href and src, as shown text in alt.
    QTest::newRow("name as sized image") << Mutation([](PageOptions &o) {
        o.customImageSize = true;
        o.selectedEntries = {trickyName};
    })
                                         << QStringLiteral("<p align=\"center\"><a href=\"") + trickyLink +
                                                QStringLiteral("\"><img border=\"0\" src=\"") + trickyLink +
                                                QStringLiteral("\" width=\"120\" height=\"90\" alt=\"") +
                                                trickyShown + QStringLiteral("\"></a></p>");
    QTest::newRow("name as link") << Mutation([](PageOptions &o) {
        o.namesAsLinks = true;
        o.selectedEntries = {trickyName};
    })
                                  << QStringLiteral("<p align=\"center\"><a href=\"") + trickyLink +
                                         QStringLiteral("\">") + trickyShown + QStringLiteral("</a>");
    QTest::newRow("hash alone in a link")
        << Mutation([](PageOptions &o) { o.selectedEntries = {QStringLiteral("a#b.jpg")}; })
        << "<p align=\"center\"><img border=\"0\" src=\"a%23b.jpg\" alt=\"a#b.jpg\"></p>";
    // With its quotes turned into references, the name cannot close src, so onerror stays part of
    // the address and does not become an attribute.
    QTest::newRow("name ending an attribute")
        << Mutation(
               [](PageOptions &o) { o.selectedEntries = {QStringLiteral("x\" onerror=\"alert(1).jpg")}; })
        << "<p align=\"center\"><img border=\"0\" src=\"x&quot; onerror=&quot;alert(1).jpg\" alt=\"x&quot; "
           "onerror=&quot;alert(1).jpg\"></p>";
    QTest::newRow("plain name unchanged")
        << Mutation([](PageOptions &o) { o.selectedEntries = {QStringLiteral("my cat (1).jpg")}; })
        << "<p align=\"center\"><img border=\"0\" src=\"my cat (1).jpg\" alt=\"my cat "
           "(1).jpg\"></p>";
    // U+65E5 is 26085 in decimal, and windows-1251 has no byte for it, so it goes in as a numeric
    // reference in both places.
    QTest::newRow("name outside the code page")
        << Mutation([](PageOptions &o) { o.selectedEntries = {QStringLiteral("日.jpg")}; })
        << "<p align=\"center\"><img border=\"0\" src=\"&#26085;.jpg\" "
           "alt=\"&#26085;.jpg\"></p>";
    QTest::newRow("background picture name")
        << Mutation([](PageOptions &o) {
               o.useBackgroundImage = true;
               o.backgroundImagePath = QStringLiteral("/pictures/x");
               o.backgroundImageName = trickyName;
           })
        << QStringLiteral("<body  background=\"") + trickyLink +
               QStringLiteral("\" bgproperties=\"fixed\" link=\"#000000\" vlink=\"#000000\" "
                              "alink=\"#000000\"; >");
    QTest::newRow("background sound name") << Mutation([](PageOptions &o) {
        o.useBackgroundSound = true;
        o.backgroundSoundName = QStringLiteral("m&u<s>i\"c%#?.mid");
    }) << "<bgsound src=\"m&amp;u&lt;s&gt;i&quot;c%25%23%3F.mid\" loop=\"-1\">";

    // Texts inside script strings show as typed.
    QTest::newRow("open message") << Mutation([](PageOptions &o) {
        o.openAlert = true;
        o.openMessage = trickyText;
    }) << QStringLiteral("alert(\"") + trickyInScript + QStringLiteral("\");");
    QTest::newRow("scrolling status text") << Mutation([](PageOptions &o) {
        o.scrollingStatus = true;
        o.statusText = trickyText;
    }) << QStringLiteral("var yourtext = \"*") + trickyInScript + QStringLiteral("*\";");
    QTest::newRow("fixed status text") << Mutation([](PageOptions &o) {
        o.fixedStatus = true;
        o.statusText = trickyText;
    }) << QStringLiteral("window.defaultStatus=\"") + trickyInScript + QStringLiteral("\";");
    QTest::newRow("right-click text") << Mutation([](PageOptions &o) {
        o.blockRightClick = true;
        o.rightClickText = trickyText;
    }) << QStringLiteral("alert (\"") + trickyInScript + QStringLiteral("\");");
    QTest::newRow("wavy title call") << Mutation([](PageOptions &o) {
        o.wavyTitle = true;
        o.pageTitle = trickyText;
    }) << QStringLiteral("rollertext(\"") + trickyInScript + QStringLiteral("\")");
    // The message is a script string within an HTML attribute, so it is escaped for the script
    // first and for HTML second: a double quote gets a backslash, and then the quote itself
    // becomes a reference. The browser undoes the layers the other way round. The single quote
    // gets a backslash because it delimits the script string here.
    QTest::newRow("close message in the unload attribute")
        << Mutation([](PageOptions &o) {
               o.closeAlert = true;
               o.closeMessage = QStringLiteral("R&D \"x\" it's </b>日");
           })
        << "<body  bgcolor=\"#FFFFFF\" style=\"color:#000000\" link=\"#000000\" vlink=\"#000000\" "
           "alink=\"#000000\"; "
           "onUnload=\"window.alert('R&amp;D \\&quot;x\\&quot; it\\'s <\\/b>\\u65E5')\";>";
    // Both handlers must fit into one body tag, onLoad at the front and onUnload at the end. No
    // close message is set, so the default one appears; its ® exists in windows-1251 and is not
    // escaped.
    QTest::newRow("scrolling and close alert together")
        << Mutation([](PageOptions &o) {
               o.scrollingStatus = true;
               o.closeAlert = true;
           })
        << "<body onLoad=\"bouncey()\" bgcolor=\"#FFFFFF\" style=\"color:#000000\" link=\"#000000\" "
           "vlink=\"#000000\" "
           "alink=\"#000000\"; onUnload=\"window.alert('Kelvane® Orvanta')\";>";
    QTest::newRow("status text of 55 characters") << Mutation([](PageOptions &o) {
        o.fixedStatus = true;
        o.statusText = QString(55, QLatin1Char('z'));
    }) << QStringLiteral("window.defaultStatus=\"") + QString(55, QLatin1Char('z')) + QStringLiteral("\";");

    // Sizes are written as typed, but cannot end their attribute.
    QTest::newRow("image sizes")
        << Mutation([](PageOptions &o) {
               o.customImageSize = true;
               o.imageWidth = QStringLiteral("1\"&");
               o.imageHeight = QStringLiteral("&\"2");
               o.selectedEntries = {QStringLiteral("a.jpg")};
           })
        << "<p align=\"center\"><a href=\"a.jpg\"><img border=\"0\" src=\"a.jpg\" width=\"1&quot;&amp;\" "
           "height=\"&amp;&quot;2\" alt=\"a.jpg\"></a></p>";
    QTest::newRow("non-numeric sizes as typed") << Mutation([](PageOptions &o) {
        o.customImageSize = true;
        o.imageWidth = QStringLiteral("50%");
        o.imageHeight = QStringLiteral("abc");
        o.selectedEntries = {QStringLiteral("a.jpg")};
    })
                                                << "<p align=\"center\"><a href=\"a.jpg\"><img border=\"0\" "
                                                   "src=\"a.jpg\" width=\"50%\" height=\"abc\" "
                                                   "alt=\"a.jpg\"></a></p>";

    QTest::newRow("sizes in Cyrillic")
        << Mutation([](PageOptions &o) {
               o.customImageSize = true;
               o.imageWidth = QStringLiteral("ширина");
               o.imageHeight = QStringLiteral("высота");
               o.selectedEntries = {QStringLiteral("a.jpg")};
           })
        << QStringLiteral("<p align=\"center\"><a href=\"a.jpg\"><img border=\"0\" src=\"a.jpg\" "
                          "width=\"ширина\" height=\"высота\" alt=\"a.jpg\"></a></p>");

    // HTML text positions keep markup as typed; only what the code page lacks becomes a reference.
    const QString markup = QStringLiteral("<i>A&B \"q\"</i> 日");
    const QString markupWritten = QStringLiteral("<i>A&B \"q\"</i> &#26085;");
    // markup is captured by value because the function runs in the test slot, after this one has
    // returned and its local strings are gone.
    QTest::newRow("title tag") << Mutation([markup](PageOptions &o) { o.pageTitle = markup; })
                               << QStringLiteral("<title>") + markupWritten + QStringLiteral("</title>");
    QTest::newRow("plain title") << Mutation([markup](PageOptions &o) { o.pageTitle = markup; })
                                 << QStringLiteral("<p align=\"center\"><b><font size=\"5\">") +
                                        markupWritten + QStringLiteral("</font></b><br>");
    QTest::newRow("shadow title") << Mutation([markup](PageOptions &o) {
        o.shadowTitle = true;
        o.pageTitle = markup;
    }) << markupWritten;
    QTest::newRow("empty title") << Mutation([](PageOptions &o) { o.pageTitle.clear(); })
                                 << "<title></title>";
    QTest::newRow("empty sound name")
        << Mutation([](PageOptions &o) { o.useBackgroundSound = true; }) << "<bgsound src=\"\" loop=\"-1\">";
}

// Looks for the line anywhere in the page; its place and how often it occurs are not checked. On
// failure the message carries the whole page.
void TestDocument::textsInPlace()
{
    QFETCH(Mutation, mutate);
    QFETCH(QString, line);

    PageOptions options;
    mutate(options);
    const QStringList lines = pageLines(options);
    QVERIFY2(
        lines.contains(line),
        qPrintable(
            QStringLiteral("missing line\n  %1\nin\n  %2").arg(line, lines.join(QStringLiteral("\n  ")))));
}

// Names are looked at eight characters at a time where they can be, the rest one by one: one character
// that is replaced, or is no printable ASCII, at any place of a name sends it the exact way, and a plain
// name of any length goes in as it stands, in each of the three forms of an entry.
void TestDocument::oddCharacterAnywhereInName_data()
{
    QTest::addColumn<QString>("name");

    // 28 characters: three pieces of eight and four more, which are read again with the last eight;
    // 11: one piece of eight and the last eight over it; 5: one by one.
    const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwx.jpg");
    // The places are the edges of the pieces. For 28 characters these are 0-7, 8-15, 16-23 and the
    // last eight, 20-27, with 24 the first place not read before. For 11 they are 0-7 and 3-10, so
    // 2 and 3 lie on either side of where the second begins, 7 and 8 on either side of where the
    // first ends.
    const struct
    {
        int size;
        std::initializer_list<int> places;
    } lengths[] = {{28, {0, 7, 8, 15, 16, 23, 24, 27}}, {11, {0, 2, 3, 7, 8, 10}}, {5, {0, 4}}};
    for (const int size : {28, 16, 11, 8, 5})
        QTest::addRow("plain, %d characters", size) << plain.right(size);

    // replaceableInName is not spelled out here, so a character added to it is tried without a
    // change to this test.
    QString odd;
    for (const char16_t replaceable : replaceableInName)
        odd.append(QChar(replaceable));
    // Either side of printable ASCII, past it, and where a signed comparison turns negative.
    odd.append(QStringView(u"\u0009\u001F \u007F\u0080\u009F\u00E9\u0416\u7FFF\u8000\uAC00\uFFFD"));
    // Each character goes to 8, 6 and 2 places of the three lengths, sixteen rows; the twelve
    // fixed ones alone give 192. std::as_const keeps the loop from detaching the string.
    for (const QChar c : std::as_const(odd)) {
        for (const auto &length : lengths) {
            for (const int at : length.places) {
                QString name = plain.right(length.size);
                name[at] = c;
                QTest::addRow("U+%04X at %d of %d", unsigned(c.unicode()), at, length.size) << name;
            }
        }
    }
    // The pair takes the place of two characters, so the length stays 28. At 7 and 15 its halves
    // fall into different pieces of eight, places 7 and 8 or 15 and 16; at 26 it ends the name.
    for (const int at : {0, 7, 15, 26}) {
        QString name = plain;
        name.replace(at, 2, QString::fromUcs4(U"\U0001F600"));
        QTest::addRow("U+1F600 at %d", at) << name;
    }
}

// The expected text comes from urlAttribute and htmlEscaped, so this shows that the page agrees
// with them wherever the character stands; what the escaped forms must look like is pinned by the
// written-out lines of textsInPlace.
void TestDocument::oddCharacterAnywhereInName()
{
    QFETCH(QString, name);

    const QString link = urlAttribute(name);
    const QString text = htmlEscaped(name);
    const QString head = QStringLiteral("<p align=\"center\">");
    const struct
    {
        Mutation form;
        QString line;
    } forms[] = {
        {[](PageOptions &) {}, head + QStringLiteral("<img border=\"0\" src=\"") + link +
                                   QStringLiteral("\" alt=\"") + text + QStringLiteral("\"></p>")},
        {[](PageOptions &o) { o.customImageSize = true; },
         head + QStringLiteral("<a href=\"") + link + QStringLiteral("\"><img border=\"0\" src=\"") + link +
             QStringLiteral("\" width=\"120\" height=\"90\" alt=\"") + text + QStringLiteral("\"></a></p>")},
        {[](PageOptions &o) { o.namesAsLinks = true; },
         head + QStringLiteral("<a href=\"") + link + QStringLiteral("\">") + text + QStringLiteral("</a>")},
    };
    for (const auto &[form, expected] : forms) {
        PageOptions options;
        form(options);
        options.selectedEntries = {name};
        // The expected line takes the same way as the page, through windows-1251 and back, so that
        // characters the code page lacks look alike on both sides. chopped(2) drops the CR LF,
        // which pageLines has already cut off.
        const QString line = platform::fromWindows1251(writtenLine(expected)).chopped(2);
        const QStringList lines = pageLines(options);
        QVERIFY2(lines.contains(line), qPrintable(QStringLiteral("missing line\n  %1\nin\n  %2")
                                                      .arg(line, lines.join(QStringLiteral("\n  ")))));
    }
}

// A line break typed into a script text stays inside its string: every block keeps its size.
void TestDocument::lineBreaksStayInsideScripts()
{
    // The default page is the measure: the numbers added to it below are the lines each switch
    // brings.
    PageOptions plain;
    const qsizetype base = pageLines(plain).size();
    QCOMPARE(base, 14);

    PageOptions o;
    o.statusText = trickyText + QStringLiteral("\r\nnext");
    o.scrollingStatus = true;
    QCOMPARE(pageLines(o).size(), base + 28);
    // Each switch goes off again before the next count, so the blocks do not add up: the four
    // pages have 42, 17, 46 and 32 lines.
    o.scrollingStatus = false;
    o.fixedStatus = true;
    QCOMPARE(pageLines(o).size(), base + 3);
    o.fixedStatus = false;
    o.colorChooser = true;
    QCOMPARE(pageLines(o).size(), base + 32);
    o.colorChooser = false;
    o.blockRightClick = true;
    o.rightClickText = o.statusText;
    QCOMPARE(pageLines(o).size(), base + 18);
}

QTEST_GUILESS_MAIN(TestDocument)
#include "test_document.moc"
