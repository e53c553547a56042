// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The options of orvanta-page: which field each one sets, and the record that --print-options writes
// read back through --options.
#include "cli/command_line.h"
#include "cli/options_file.h"
#include "page/page_option_fields.h"
#include "page/page_options_json.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The record in force, with the NAMEs as the chosen files.
QJsonObject recordOf(const CommandLine &line)
{
    PageOptions options = line.options;
    options.selectedEntries = line.names;
    return pageOptionsToJson(options);
}

} // namespace

class TestCliOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void optionSetsItsField_data();
    void optionSetsItsField();
    void everyFieldHasAnOption();
    void defaultsAreTheWindowsButTheOpening();
    void laterOptionsOverrideTheRecord();
    void printedRecordReadsBackTheSame_data();
    void printedRecordReadsBackTheSame();
    void helpNamesEveryOption();

private:
    QTemporaryDir m_dir;
    QString m_picture;
    QString m_sound;
};

void TestCliOptions::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath(QStringLiteral("sky.jpg"));
    m_sound = m_dir.filePath(QStringLiteral("loop.mid"));
    for (const QString &path : {m_picture, m_sound}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestCliOptions::optionSetsItsField_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The fields the option changes from the defaults, as the record's JSON holds them.
    QTest::addColumn<QVariantMap>("changed");

    const auto row = [](const char *name, const QStringList &arguments, const QVariantMap &changed) {
        QTest::newRow(name) << arguments << changed;
    };
    row("--file-name", {"--file-name", "album"}, {{"fileName", "album"}});
    row("--page-title", {"--page-title", "Дача"}, {{"pageTitle", "Дача"}});
    row("--status-text", {"--status-text", "s"}, {{"statusText", "s"}});
    row("--right-click-text", {"--right-click-text", "r"}, {{"rightClickText", "r"}});
    row("--open-message", {"--open-message", "o"}, {{"openMessage", "o"}});
    row("--close-message", {"--close-message", "c"}, {{"closeMessage", "c"}});
    row("--image-width", {"--image-width", "640"}, {{"imageWidth", "640"}});
    row("--image-height", {"--image-height", "480"}, {{"imageHeight", "480"}});
    row("--back-color", {"--back-color", "ff8800"}, {{"backColorHex", "FF8800"}});
    row("--back-color-hex", {"--back-color-hex=00FF00"}, {{"backColorHex", "00FF00"}});
    row("--text-color", {"--text-color", "0a0B0c"}, {{"textColorHex", "0A0B0C"}});
    row("--text-color-hex", {"--text-color-hex", "123456"}, {{"textColorHex", "123456"}});
    row("--background-image-path", {"--background-image-path", "/x/y.jpg"},
        {{"backgroundImagePath", "/x/y.jpg"}});
    row("--background-image-name", {"--background-image-name", "y.jpg"}, {{"backgroundImageName", "y.jpg"}});
    row("--background-sound-name", {"--background-sound-name", "z.mid"}, {{"backgroundSoundName", "z.mid"}});
    row("--file-type graphics", {"--file-type", "graphics"}, {});
    row("--file-type archives", {"--file-type", "archives"},
        {{"fileType", "Archives"}, {"namesAsLinks", true}});
    row("--file-type html", {"--file-type", "HTML"}, {{"fileType", "Html"}, {"namesAsLinks", true}});
    row("--file-type media", {"--file-type=media"}, {{"fileType", "Media"}, {"namesAsLinks", true}});
    row("--file-type pdfdoc", {"--file-type", "pdfdoc"}, {{"fileType", "PdfDoc"}, {"namesAsLinks", true}});
    row("--file-type text", {"--file-type", "text"}, {{"fileType", "Text"}, {"namesAsLinks", true}});
    row("a type of links takes the special size away", {"--custom-image-size", "--file-type", "text"},
        {{"fileType", "Text"}, {"namesAsLinks", true}});
    row("graphics after links takes names as links away", {"--file-type", "html", "--file-type", "graphics"},
        {});
    row("--custom-image-size", {"--custom-image-size"}, {{"customImageSize", true}});
    row("--names-as-links", {"--names-as-links"}, {{"namesAsLinks", true}});
    row("--use-background-image", {"--use-background-image"}, {{"useBackgroundImage", true}});
    row("--color-chooser", {"--color-chooser"}, {{"colorChooser", true}});
    row("--insert-date", {"--insert-date"}, {{"insertDate", true}});
    row("--links-in-new-window", {"--links-in-new-window"}, {{"linksInNewWindow", true}});
    row("--shadow-title", {"--shadow-title"}, {{"shadowTitle", true}});
    row("--wavy-title", {"--wavy-title"}, {{"wavyTitle", true}});
    row("--scrolling-status", {"--scrolling-status"}, {{"scrollingStatus", true}});
    row("--use-background-sound", {"--use-background-sound"}, {{"useBackgroundSound", true}});
    row("--open-alert", {"--open-alert"}, {{"openAlert", true}});
    row("--block-right-click", {"--block-right-click"}, {{"blockRightClick", true}});
    row("--fixed-status", {"--fixed-status"}, {{"fixedStatus", true}});
    row("--close-alert", {"--close-alert"}, {{"closeAlert", true}});
    row("--open-when-done", {"--open-when-done"}, {{"openWhenDone", true}});
    row("--open", {"--open"}, {{"openWhenDone", true}});
    row("--no-insert-date after --insert-date", {"--insert-date", "--no-insert-date"}, {});
    row("--no-open-when-done after --open", {"--open", "--no-open-when-done"}, {});
    row("--no-wavy-title", {"--wavy-title", "--no-wavy-title"}, {});
    row("--background-image", {"--background-image", m_picture},
        {{"backgroundImagePath", m_picture},
         {"backgroundImageName", "sky.jpg"},
         {"useBackgroundImage", true}});
    row("--background-sound", {"--background-sound", m_sound},
        {{"backgroundSoundName", "loop.mid"}, {"useBackgroundSound", true}});
    row("NAMEs are the chosen files", {"a.jpg", "b.jpg"},
        {{"selectedEntries", QStringList{"a.jpg", "b.jpg"}}});
}

void TestCliOptions::optionSetsItsField()
{
    QFETCH(QStringList, arguments);
    QFETCH(QVariantMap, changed);
    CommandLine line;
    // Options may come after FOLDER as well.
    QCOMPARE(line.parse(QStringList{QStringLiteral("/photos")} + arguments), QString());
    QCOMPARE(line.options.folder, QStringLiteral("/photos"));

    QJsonObject expected = pageOptionsToJson(CommandLine::defaultOptions());
    expected.insert(QStringLiteral("folder"), QStringLiteral("/photos"));
    for (auto it = changed.begin(); it != changed.end(); ++it) {
        QVERIFY2(expected.contains(it.key()), qPrintable(it.key()));
        expected.insert(it.key(), QJsonValue::fromVariant(it.value()));
    }
    const QJsonObject actual = recordOf(line);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(actual.value(it.key()) == it.value(), qPrintable(it.key()));
}

// A field added to the record later gets an option without more code; this says which it is called.
void TestCliOptions::everyFieldHasAnOption()
{
    const QString help = CommandLine::helpText();
    for (const PageOptionField &field : pageOptionFields()) {
        if (field.kind == FieldKind::List || field.text == &PageOptions::folder)
            continue;
        const QString option = QStringLiteral("--") + field.longOptionName() + QLatin1Char(' ');
        QVERIFY2(help.contains(option), qPrintable(option));
        if (field.kind == FieldKind::Switch)
            QVERIFY2(help.contains(QStringLiteral("--no-") + field.longOptionName()), field.name);
    }
}

void TestCliOptions::defaultsAreTheWindowsButTheOpening()
{
    CommandLine line;
    QCOMPARE(line.parse({QStringLiteral("/photos")}), QString());
    PageOptions window;
    window.folder = QStringLiteral("/photos");
    window.openWhenDone = false;
    QCOMPARE(recordOf(line), pageOptionsToJson(window));
}

void TestCliOptions::laterOptionsOverrideTheRecord()
{
    const QString path = m_dir.filePath(QStringLiteral("record.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"pageTitle": "from the record", "insertDate": true, "fileType": "Html",
                  "backgroundImagePath": "/nowhere/x.jpg", "useBackgroundImage": true})");
    file.close();

    CommandLine line;
    QCOMPARE(
        line.parse({QStringLiteral("--page-title"), QStringLiteral("before"), QStringLiteral("--options"),
                    path, QStringLiteral("--no-insert-date"), QStringLiteral("/photos")}),
        QString());
    QCOMPARE(line.options.pageTitle, QStringLiteral("from the record"));
    QCOMPARE(line.options.insertDate, false);
    QCOMPARE(line.options.fileType, FileType::Html);
    // The record is taken as it stands: its picture is not looked for, and no button rule runs.
    QCOMPARE(line.options.backgroundImagePath, QStringLiteral("/nowhere/x.jpg"));
    QCOMPARE(line.options.namesAsLinks, false);
}

void TestCliOptions::printedRecordReadsBackTheSame_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("defaults") << QStringList{QStringLiteral("/photos")};
    QTest::newRow("no folder") << QStringList{};
    QTest::newRow("everything") << QStringList{"--page-title",  "\"Ку-ку\" <b> & \\",
                                               "--file-name",   "альбом",
                                               "--status-text", "\U0001F600",
                                               "--back-color",  "abcdef",
                                               "--file-type",   "media",
                                               "--wavy-title",  "--insert-date",
                                               "--open",        "--background-image-path",
                                               "/a b/c.jpg",    "--use-background-image",
                                               "--close-alert", "/photos",
                                               "a.mp3",         "b.wav"};
}

void TestCliOptions::printedRecordReadsBackTheSame()
{
    QFETCH(QStringList, arguments);
    CommandLine first;
    QCOMPARE(first.parse(arguments << QStringLiteral("--print-options")), QString());
    const QByteArray printed = optionsFileText(first);

    const QString path = m_dir.filePath(QStringLiteral("printed.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(printed);
    file.close();

    CommandLine second;
    QCOMPARE(second.parse({QStringLiteral("--options"), path, QStringLiteral("--print-options")}), QString());
    QCOMPARE(recordOf(second), recordOf(first));
    QCOMPARE(second.names, first.names);
    QCOMPARE(second.folderGiven, first.folderGiven);
    QCOMPARE(optionsFileText(second), printed);
}

void TestCliOptions::helpNamesEveryOption()
{
    // One line per option, each starting with its name.
    const QStringList lines = CommandLine::helpText().split(QLatin1Char('\n'));
    QSet<QString> seen;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QLatin1Char('-')))
            continue;
        // "-o, --output ФАЙЛ  text": the names before the value.
        for (const QString &form : trimmed.section(QStringLiteral("  "), 0, 0).split(QStringLiteral(", "))) {
            const QString name = form.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
    }
    for (const char *name :
         {"--options", "--print-options", "--date-text", "--output", "--include", "--exclude",
          "--skip-hidden", "--keep-empty", "--force", "--version", "-r", "-n", "-q", "-h"})
        QVERIFY2(seen.contains(QLatin1String(name)), name);
}

QTEST_GUILESS_MAIN(TestCliOptions)
#include "test_cli_options.moc"
