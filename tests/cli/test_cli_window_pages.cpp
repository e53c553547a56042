// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The window and orvanta-page side by side: for the same folder, options and day, the page that Form1
// writes through its controls and the page that the real orvanta-page writes are the same bytes.
#include "cli_process.h"
#include "page/file_types.h"
#include "page/page_option_fields.h"
#include "support/read_all.h"
#include "support/test_folder.h"
#include "support/window_fixture.h"

#include <QDateTime>
#include <QLineEdit>
#include <QtTest>

namespace {

// The colour dialog's value of an RRGGBB code: red in the low byte.
quint32 dialogColour(const QString &code)
{
    // toUInt gives 0 for text that is not hex, so a mistyped code would pick black. FF8800 becomes
    // 0x0088FF: the FF of red moves down to the low byte, 88 of green stays, and 00 of blue moves
    // up.
    const quint32 rgb = code.toUInt(nullptr, 16);
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16);
}

// The names mix characters that HTML, URLs or scripts treat specially with extensions in both
// cases. They are UTF-8 bytes and have to be read as such. Tabs, quotes, colons and backslashes
// need a file system that allows them in names.
const char *const fixtureNames[] = {
    "sea.jpg",         "a&b.jpg",
    "<x>.gif",         "100% готово.jpg",
    "#1.bmp",          ".hidden.png",
    "Отпуск.JPG",      "two  spaces.jpeg",
    "tab\there.tiff",  "q?.jpg",
    "apos'.jpg",       "quote\".jpg",
    "back\\slash.jpg", "emoji \U0001F600.jpg",
    "c:colon.jpg",     "arc.zip",
    "arc.RAR",         "old.lzh",
    "page.htm",        "site.shtml",
    "song.mp3",        "film.avi",
    "tune.MID",        "doc.pdf",
    "letter.doc",      "memo.rtf",
    "notes.txt",       "info.nfo",
    "file_id.diz",     "other.xyz",
};

// The page is removed once read, so that the next writer finds the folder as the first one did and
// an old page can't pass for a new one. A missing page gives a text with its path in place of the
// bytes, which then shows up in the failed check.
QByteArray readAndRemove(const QString &path)
{
    if (!QFile::exists(path))
        return QByteArray("no page at ") + path.toUtf8();
    const QByteArray bytes = readAll(path);
    QFile::remove(path);
    return bytes;
}

// The first line where the two pages differ, both ways, for the failure message.
QString firstDifference(const QByteArray &cli, const QByteArray &window)
{
    // Splitting at the line feed alone leaves a carriage return at the end of its line, where it
    // is shown as %0D, so pages that differ just in line ends can be told apart.
    const QList<QByteArray> a = cli.split('\n');
    const QList<QByteArray> b = window.split('\n');
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        // Past the end of the shorter page a marker stands in, so an extra last line is reported
        // too, even an empty one.
        const QByteArray x = a.value(i, "(no line)");
        const QByteArray y = b.value(i, "(no line)");
        // Bytes outside printable ASCII are shown as percent codes. Both texts go into one arg
        // call: in two chained calls, a code such as %0D in the first text would be taken for a
        // place marker by the second.
        if (x != y)
            return QStringLiteral("line %1\n  orvanta-page: %2\n  window:       %3")
                .arg(i + 1)
                .arg(QString::fromLatin1(x.toPercentEncoding(" <>\"=/&;:!#%'()*+,-.?@[]^_`{|}~")),
                     QString::fromLatin1(y.toPercentEncoding(" <>\"=/&;:!#%'()*+,-.?@[]^_`{|}~")));
    }
    return QString();
}

} // namespace

// QtTest runs initTestCase once and then samePage for each row of samePage_data. Both pages of a
// row are written into m_folder, one after the other, and each is removed before the next step.
class TestCliWindowPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void samePage_data();
    void samePage();

private:
    // Both helpers turn the same record into a page: this one by working the controls, cliPage by
    // building a command line. A key that is absent from the record keeps its default on both
    // sides.
    QByteArray windowPage(const QVariantMap &record);
    // errors receives what the program wrote to standard error, also when the run fails.
    QByteArray cliPage(const QVariantMap &record, QString &errors);

    TestFolder m_folder;
    // Background files live in a folder of their own, so they don't turn up among the names that
    // the pages list.
    TestFolder m_resources;
    QDate m_today;
};

void TestCliWindowPages::initTestCase()
{
    for (const char *name : fixtureNames)
        m_folder.createFile(QString::fromUtf8(name));
    // A name that is not UTF-8: neither lists it, and both go on.
    m_folder.createFileByBytes("bad\xff.jpg");
    // The space and the ampersand make both writers escape the path of a background file.
    m_resources.createFiles({QStringLiteral("sky 1.jpg"), QStringLiteral("loop&.mid")});
    // The fixture lasts for this statement only; its day is kept for cliPage, which has to hand
    // the same day to orvanta-page.
    m_today = WindowFixture().clock.today();
}

// Each row holds a map from option name to value. The names are those of the page option fields,
// plus backgroundImage and backgroundSound, which both helpers treat apart because their values
// are file names in m_resources.
void TestCliWindowPages::samePage_data()
{
    QTest::addColumn<QVariantMap>("record");

    QTest::newRow("defaults") << QVariantMap();
    for (const PageOptionField &field : pageOptionFields()) {
        // The two background switches need a file and have rows of their own below. openWhenDone
        // is left out because windowPage clicks it for its own ends, and a row with it set to true
        // would switch it on again.
        if (field.kind != FieldKind::Switch || field.flag == &PageOptions::useBackgroundImage ||
            field.flag == &PageOptions::useBackgroundSound || field.flag == &PageOptions::openWhenDone)
            continue;
        QTest::newRow(field.name) << QVariantMap{{QLatin1String(field.name), true}};
    }
    for (const FileTypeEntry &type : fileTypes)
        QTest::newRow(type.name) << QVariantMap{{QStringLiteral("fileType"), QLatin1String(type.name)}};

    QTest::newRow("background picture")
        << QVariantMap{{QStringLiteral("backgroundImage"), QStringLiteral("sky 1.jpg")}};
    QTest::newRow("background sound")
        << QVariantMap{{QStringLiteral("backgroundSound"), QStringLiteral("loop&.mid")}};
    // The three channels differ within each colour, so a swap of red and blue shows in the page.
    // 0A0B0C also checks that leading zeros survive.
    QTest::newRow("colours") << QVariantMap{{QStringLiteral("backColorHex"), QStringLiteral("FF8800")},
                                            {QStringLiteral("textColorHex"), QStringLiteral("0A0B0C")}};
    // The texts try to end an attribute, a script string, a comment or a script element, and carry
    // characters beyond Latin-1 and beyond 16 bits. fileName also changes the file that is
    // written, which both helpers have to follow.
    QTest::newRow("hostile texts") << QVariantMap{
        {QStringLiteral("pageTitle"), QStringLiteral("<b>\"Ку-ку\" & 'x'</b></title><script>")},
        {QStringLiteral("statusText"), QStringLiteral("a'b\"c\\d </script> \U0001F600")},
        {QStringLiteral("rightClickText"), QStringLiteral("\\\"'<!-- -->")},
        {QStringLiteral("openMessage"), QStringLiteral("Привет, «мир» \U0001F600 €")},
        {QStringLiteral("closeMessage"), QStringLiteral("</SCRIPT><script>alert(1)</script>")},
        {QStringLiteral("fileName"), QStringLiteral("Страница & \"1\"")},
        {QStringLiteral("scrollingStatus"), true},
        {QStringLiteral("openAlert"), true},
        {QStringLiteral("closeAlert"), true},
        {QStringLiteral("blockRightClick"), true},
        {QStringLiteral("wavyTitle"), true},
        {QStringLiteral("insertDate"), true},
    };
    // The sizes are texts and not numbers, so a quote or an angle bracket in them reaches the page
    // writer.
    QTest::newRow("sized images in a new window")
        << QVariantMap{{QStringLiteral("customImageSize"), true},
                       {QStringLiteral("imageWidth"), QStringLiteral("1\"2")},
                       {QStringLiteral("imageHeight"), QStringLiteral("<9>")},
                       {QStringLiteral("linksInNewWindow"), true}};
    QTest::newRow("html names as links") << QVariantMap{{QStringLiteral("fileType"), QStringLiteral("Html")},
                                                        {QStringLiteral("namesAsLinks"), true},
                                                        {QStringLiteral("shadowTitle"), true}};
}

QByteArray TestCliWindowPages::windowPage(const QVariantMap &record)
{
    // A new window for each row keeps the settings of one row out of the next.
    WindowFixture f;
    f.click(f.openWhenDone()); // nothing to open
    f.folders()->setPath(m_folder.path());

    // A type button is pressed after another one, as a user who picks the type does; for graphics this
    // is what gives the list the button's pattern instead of the narrower one of the start.
    const FileType type = record.contains(QStringLiteral("fileType"))
                              ? [&] {
                                    // Graphics stays in place if the name is not recognised, since
                                    // the result of the lookup is not checked.
                                    FileType t = FileType::Graphics;
                                    fileTypeFromName(record.value(QStringLiteral("fileType")).toString(), t);
                                    return t;
                                }()
                              : FileType::Graphics;
    // Archives is pressed first, or Html when Archives itself is wanted, so the second press is a
    // real change of type.
    f.click(type == FileType::Archives ? FileType::Html : FileType::Archives);
    f.click(type);

    // This pass sets pictures, sounds, colours and switches; plain texts wait for the pass below,
    // when all switches of the row are set.
    for (auto it = record.begin(); it != record.end(); ++it) {
        const QString key = it.key();
        if (key == QLatin1String("backgroundImage")) {
            // The answer is queued before the click, because the click is what asks the dialog for
            // it. The colour branch keeps the same order.
            f.fileDialog.chooseNext(m_resources.filePath(it.value().toString()));
            f.click(f.backgroundImage());
        } else if (key == QLatin1String("backgroundSound")) {
            f.fileDialog.chooseNext(m_resources.filePath(it.value().toString()));
            f.click(f.backgroundSound());
        } else if (key == QLatin1String("backColorHex") || key == QLatin1String("textColorHex")) {
            f.colourDialog.chooseNext(dialogColour(it.value().toString()));
            f.mouseClick(key == QLatin1String("backColorHex") ? f.backColourSwatch() : f.textColourSwatch());
        } else if (key != QLatin1String("fileType") && it.value().typeId() == QMetaType::Bool) {
            // The field is used without a null check, so a bool key in a row must name a known
            // switch.
            QCheckBox *box = f.switchOf(findPageOptionField(key)->flag);
            // A click toggles, so a box that already has the wanted state is left alone; clicking
            // it would turn a default that is on to off.
            if (box->isChecked() != it.value().toBool())
                box->click();
        }
    }
    for (auto it = record.begin(); it != record.end(); ++it) {
        const PageOptionField *field = findPageOptionField(it.key());
        // The Hex keys are text fields too, but their values have already been picked through the
        // colour dialog.
        if (field && field->kind == FieldKind::Text && !it.key().endsWith(QLatin1String("Hex")))
            f.textOf(field->text)->setText(it.value().toString());
    }
    f.click(f.selectAllButton());
    f.click(f.createButton());
    // The name comes from the window's own field, so a row without fileName finds the page under
    // the default name.
    const QString fileName = f.fileName()->text();
    return readAndRemove(m_folder.filePath(fileName + QStringLiteral(".html")));
}

QByteArray TestCliWindowPages::cliPage(const QVariantMap &record, QString &errors)
{
    QStringList arguments;
    // Starts as the default name and follows the record below, because the page has to be found
    // afterwards under the name that the program used.
    QString fileName = PageOptions().fileName;
    for (auto it = record.begin(); it != record.end(); ++it) {
        const QString key = it.key();
        if (key == QLatin1String("backgroundImage")) {
            arguments << QStringLiteral("--background-image") << m_resources.filePath(it.value().toString());
            continue;
        }
        if (key == QLatin1String("backgroundSound")) {
            arguments << QStringLiteral("--background-sound") << m_resources.filePath(it.value().toString());
            continue;
        }
        const PageOptionField *field = findPageOptionField(key);
        // A misspelt key ends the whole run; passed over, it would leave the row testing less than
        // its name says.
        if (!field)
            qFatal("no field %s", qPrintable(key));
        const QString option = QStringLiteral("--") + field->longOptionName();
        switch (field->kind) {
        case FieldKind::Text:
            arguments << option << it.value().toString();
            if (field->text == &PageOptions::fileName)
                fileName = it.value().toString();
            break;
        case FieldKind::Switch:
            // mid(2) drops the leading dashes, so "--x" with false becomes "--no-x".
            arguments << (it.value().toBool() ? option : QStringLiteral("--no-") + option.mid(2));
            break;
        case FieldKind::FileType:
            arguments << option << it.value().toString().toLower();
            break;
        case FieldKind::List:
            break;
        }
    }
    // The window's clock stands still on its day; orvanta-page is given the same day as reproducible
    // builds give it.
    const CliRun run =
        runCli(arguments << m_folder.path(),
               cliEnvironment(QString::number(QDateTime(m_today, QTime(12, 0), Qt::UTC).toSecsSinceEpoch())));
    errors = run.err;
    if (run.crashed || run.exitCode != 0)
        return QByteArray("orvanta-page failed: ") + run.err.toUtf8();
    return readAndRemove(m_folder.filePath(fileName + QStringLiteral(".html")));
}

void TestCliWindowPages::samePage()
{
    QFETCH(QVariantMap, record);
    // The window goes first and its page is gone before orvanta-page reads the folder; otherwise
    // the second listing could contain the first page.
    const QByteArray window = windowPage(record);
    QString errors;
    const QByteArray cli = cliPage(record, errors);
    // This check has to stand beside the comparison: if neither side wrote a page, both would
    // return the same "no page at" text and compare equal.
    QVERIFY2(window.startsWith("<html>"), window.left(200).constData());
    QVERIFY2(cli == window, qPrintable(firstDifference(cli, window)));
    // The one message is the folder's name that is not UTF-8, as the window tells it in a box.
    QVERIFY2(errors.contains(QStringLiteral("«'bad'$'\\377''.jpg'»")), qPrintable(errors));
}

// The window's controls are widgets, so the test needs the full application object that this macro
// creates.
QTEST_MAIN(TestCliWindowPages)
#include "test_cli_window_pages.moc"
