// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The options of orvanta-page: which field each one sets, and the record that --print-options writes
// read back through --options.
#include "cli/command_line.h"
#include "cli/options_file.h"
#include "page/file_types.h"
#include "page/page_option_fields.h"
#include "page/page_options_json.h"
#include "support/option_rule_cases.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The record in force, with the NAMEs as the chosen files.
QJsonObject recordOf(const cli::CommandLine &line)
{
    // The NAMEs are read from line.names and laid over selectedEntries in a copy, so the parsed
    // line stays as parse() left it, and two records compared as JSON also differ when their NAMEs
    // do.
    PageOptions options = line.options;
    options.selectedEntries = line.names;
    return pageOptionsToJson(options);
}

} // namespace

// The parser is called in process here, with no program started. An accepted command line is one
// for which parse() returns an empty string, so comparing its result with QString() puts whatever
// it returned instead into the failure output. Most tests then turn the parsed line into JSON
// through recordOf() or list its switches, and compare that with what is expected. The tests share
// one temporary folder, in which each record file has a name of its own.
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
    void recordIsTakenAsItStands();
    void rulesOfTheRecord_data();
    void rulesOfTheRecord();
    void printedRecordReadsBackTheSame_data();
    void printedRecordReadsBackTheSame();
    void helpNamesEveryOption();

private:
    // Removed with all it holds when the test object goes, so the records written by the tests
    // need no clean-up.
    QTemporaryDir m_dir;
    QString m_picture;
    QString m_sound;
};

// Runs before the data functions, which matters because the rows for --background-image and
// --background-sound copy m_picture and m_sound when they are built. A failed check here makes Qt
// Test skip the other tests.
void TestCliOptions::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath(QStringLiteral("sky.jpg"));
    m_sound = m_dir.filePath(QStringLiteral("loop.mid"));
    for (const QString &path : {m_picture, m_sound}) {
        // Opening for writing creates the file, and the end of the loop body closes it. Both files
        // stay empty: the rows that use them expect a path, a name and a switch, nothing from the
        // content.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestCliOptions::optionSetsItsField_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The fields the option changes from the defaults, as the record's JSON holds them.
    QTest::addColumn<QVariantMap>("changed");

    // An empty map of changes means that the record must equal the defaults in every field, which
    // is how the rows on cancelled options and on the default type are written.
    const auto row = [](const char *name, const QStringList &arguments, const QVariantMap &changed) {
        QTest::newRow(name) << arguments << changed;
    };
    row("--file-name", {QStringLiteral("--file-name"), QStringLiteral("album")},
        {{QStringLiteral("fileName"), QStringLiteral("album")}});
    row("--page-title", {QStringLiteral("--page-title"), QStringLiteral("Дача")},
        {{QStringLiteral("pageTitle"), QStringLiteral("Дача")}});
    row("--status-text", {QStringLiteral("--status-text"), QStringLiteral("s")},
        {{QStringLiteral("statusText"), QStringLiteral("s")}});
    row("--right-click-text", {QStringLiteral("--right-click-text"), QStringLiteral("r")},
        {{QStringLiteral("rightClickText"), QStringLiteral("r")}});
    row("--open-message", {QStringLiteral("--open-message"), QStringLiteral("o")},
        {{QStringLiteral("openMessage"), QStringLiteral("o")}});
    row("--close-message", {QStringLiteral("--close-message"), QStringLiteral("c")},
        {{QStringLiteral("closeMessage"), QStringLiteral("c")}});
    row("--image-width", {QStringLiteral("--image-width"), QStringLiteral("640")},
        {{QStringLiteral("imageWidth"), QStringLiteral("640")}});
    row("--image-height", {QStringLiteral("--image-height"), QStringLiteral("480")},
        {{QStringLiteral("imageHeight"), QStringLiteral("480")}});
    // The colour is given in small letters and expected in capitals: ff8800 is held as FF8800. The
    // next rows do the same for mixed case and show that --back-color and --back-color-hex set one
    // and the same field.
    row("--back-color", {QStringLiteral("--back-color"), QStringLiteral("ff8800")},
        {{QStringLiteral("backColorHex"), QStringLiteral("FF8800")}});
    row("--back-color-hex", {QStringLiteral("--back-color-hex=00FF00")},
        {{QStringLiteral("backColorHex"), QStringLiteral("00FF00")}});
    row("--text-color", {QStringLiteral("--text-color"), QStringLiteral("0a0B0c")},
        {{QStringLiteral("textColorHex"), QStringLiteral("0A0B0C")}});
    row("--text-color-hex", {QStringLiteral("--text-color-hex"), QStringLiteral("123456")},
        {{QStringLiteral("textColorHex"), QStringLiteral("123456")}});
    // Sets the path alone: neither the name nor the switch changes, and /x/y.jpg need not exist.
    // The --background-image row further down shows the option that fills all three fields at
    // once.
    row("--background-image-path", {QStringLiteral("--background-image-path"), QStringLiteral("/x/y.jpg")},
        {{QStringLiteral("backgroundImagePath"), QStringLiteral("/x/y.jpg")}});
    row("--background-image-name", {QStringLiteral("--background-image-name"), QStringLiteral("y.jpg")},
        {{QStringLiteral("backgroundImageName"), QStringLiteral("y.jpg")}});
    row("--background-sound-name", {QStringLiteral("--background-sound-name"), QStringLiteral("z.mid")},
        {{QStringLiteral("backgroundSoundName"), QStringLiteral("z.mid")}});
    // Graphics is the default type, so naming it changes nothing.
    row("--file-type graphics", {QStringLiteral("--file-type"), QStringLiteral("graphics")}, {});
    // Choosing a type other than graphics also switches namesAsLinks on, so this row and the four
    // after it expect two changed fields from one option.
    row("--file-type archives", {QStringLiteral("--file-type"), QStringLiteral("archives")},
        {{QStringLiteral("fileType"), QStringLiteral("Archives")}, {QStringLiteral("namesAsLinks"), true}});
    // The type is written in capitals here and in small letters in the other rows: the value is
    // matched without regard to case, while the record holds the one spelling Html.
    row("--file-type html", {QStringLiteral("--file-type"), QStringLiteral("HTML")},
        {{QStringLiteral("fileType"), QStringLiteral("Html")}, {QStringLiteral("namesAsLinks"), true}});
    row("--file-type media", {QStringLiteral("--file-type=media")},
        {{QStringLiteral("fileType"), QStringLiteral("Media")}, {QStringLiteral("namesAsLinks"), true}});
    row("--file-type pdfdoc", {QStringLiteral("--file-type"), QStringLiteral("pdfdoc")},
        {{QStringLiteral("fileType"), QStringLiteral("PdfDoc")}, {QStringLiteral("namesAsLinks"), true}});
    row("--file-type text", {QStringLiteral("--file-type"), QStringLiteral("text")},
        {{QStringLiteral("fileType"), QStringLiteral("Text")}, {QStringLiteral("namesAsLinks"), true}});
    // customImageSize is missing from the expected changes, so it must be back at its default of
    // false: the type chosen second clears the switch that was set first.
    row("a type of links takes the special size away",
        {QStringLiteral("--custom-image-size"), QStringLiteral("--file-type"), QStringLiteral("text")},
        {{QStringLiteral("fileType"), QStringLiteral("Text")}, {QStringLiteral("namesAsLinks"), true}});
    // The first --file-type sets fileType and namesAsLinks, the second puts both back. With
    // nothing left changed, the map is empty.
    row("graphics after links takes names as links away",
        {QStringLiteral("--file-type"), QStringLiteral("html"), QStringLiteral("--file-type"),
         QStringLiteral("graphics")},
        {});
    row("--custom-image-size", {QStringLiteral("--custom-image-size")},
        {{QStringLiteral("customImageSize"), true}});
    row("--names-as-links", {QStringLiteral("--names-as-links")}, {{QStringLiteral("namesAsLinks"), true}});
    row("--use-background-image", {QStringLiteral("--use-background-image")},
        {{QStringLiteral("useBackgroundImage"), true}});
    row("--color-chooser", {QStringLiteral("--color-chooser")}, {{QStringLiteral("colorChooser"), true}});
    row("--insert-date", {QStringLiteral("--insert-date")}, {{QStringLiteral("insertDate"), true}});
    row("--links-in-new-window", {QStringLiteral("--links-in-new-window")},
        {{QStringLiteral("linksInNewWindow"), true}});
    row("--shadow-title", {QStringLiteral("--shadow-title")}, {{QStringLiteral("shadowTitle"), true}});
    row("--wavy-title", {QStringLiteral("--wavy-title")}, {{QStringLiteral("wavyTitle"), true}});
    row("--scrolling-status", {QStringLiteral("--scrolling-status")},
        {{QStringLiteral("scrollingStatus"), true}});
    row("--use-background-sound", {QStringLiteral("--use-background-sound")},
        {{QStringLiteral("useBackgroundSound"), true}});
    row("--open-alert", {QStringLiteral("--open-alert")}, {{QStringLiteral("openAlert"), true}});
    row("--block-right-click", {QStringLiteral("--block-right-click")},
        {{QStringLiteral("blockRightClick"), true}});
    row("--fixed-status", {QStringLiteral("--fixed-status")}, {{QStringLiteral("fixedStatus"), true}});
    row("--close-alert", {QStringLiteral("--close-alert")}, {{QStringLiteral("closeAlert"), true}});
    row("--open-when-done", {QStringLiteral("--open-when-done")}, {{QStringLiteral("openWhenDone"), true}});
    // A second name for --open-when-done: both rows expect the same field to change.
    row("--open", {QStringLiteral("--open")}, {{QStringLiteral("openWhenDone"), true}});
    // An option and its --no- form cancel out when the --no- form comes last. The row shows that
    // the field really returns to false, not just that the option is accepted.
    row("--no-insert-date after --insert-date",
        {QStringLiteral("--insert-date"), QStringLiteral("--no-insert-date")}, {});
    row("--no-open-when-done after --open", {QStringLiteral("--open"), QStringLiteral("--no-open-when-done")},
        {});
    row("--no-wavy-title", {QStringLiteral("--wavy-title"), QStringLiteral("--no-wavy-title")}, {});
    // One option gives three fields: the path as given, the last part of it as the name (sky.jpg),
    // and the switch that puts the picture to use.
    row("--background-image", {QStringLiteral("--background-image"), m_picture},
        {{QStringLiteral("backgroundImagePath"), m_picture},
         {QStringLiteral("backgroundImageName"), QStringLiteral("sky.jpg")},
         {QStringLiteral("useBackgroundImage"), true}});
    // Unlike the picture, the sound leaves no path in the record: just its name, loop.mid, and the
    // switch are expected.
    row("--background-sound", {QStringLiteral("--background-sound"), m_sound},
        {{QStringLiteral("backgroundSoundName"), QStringLiteral("loop.mid")},
         {QStringLiteral("useBackgroundSound"), true}});
    // The test puts /photos in front of the arguments, so a.jpg and b.jpg come after FOLDER and
    // are taken as NAMEs. Without a folder before them the first would stand in its place.
    row("NAMEs are the chosen files", {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")},
        {{QStringLiteral("selectedEntries"), QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}}});
}

void TestCliOptions::optionSetsItsField()
{
    QFETCH(QStringList, arguments);
    QFETCH(QVariantMap, changed);
    cli::CommandLine line;
    // Options may come after FOLDER as well.
    QCOMPARE(line.parse(QStringList{QStringLiteral("/photos")} + arguments), QString());
    QCOMPARE(line.options.folder, QStringLiteral("/photos"));

    // The expected record is the whole set of defaults with the row's changes laid over it, not
    // the changes alone. An option that also touches a field its row does not mention therefore
    // fails the comparison below.
    QJsonObject expected = pageOptionsToJson(cli::CommandLine::defaultOptions());
    expected.insert(QStringLiteral("folder"), QStringLiteral("/photos"));
    for (auto it = changed.begin(); it != changed.end(); ++it) {
        // Catches a misspelt field name in a row at once, before insert() would add it to the
        // expected record as a new key.
        QVERIFY2(expected.contains(it.key()), qPrintable(it.key()));
        expected.insert(it.key(), QJsonValue::fromVariant(it.value()));
    }
    const QJsonObject actual = recordOf(line);
    // Field by field instead of one comparison of two objects, so that a failure prints the name
    // of the field that differs.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(actual.value(it.key()) == it.value(), qPrintable(it.key()));
}

// A field added to the record later gets an option without more code; this says which it is called.
void TestCliOptions::everyFieldHasAnOption()
{
    const QString help = cli::CommandLine::helpText();
    for (const PageOptionField &field : pageOptionFields()) {
        // The list of chosen files and the folder are given as plain arguments, NAME and FOLDER,
        // so no option is looked for.
        if (field.kind == FieldKind::List || field.text == &PageOptions::folder)
            continue;
        // The space at the end keeps a longer option from standing in for a shorter one:
        // "--back-color " is not found in "--back-color-hex ".
        const QString option = QStringLiteral("--") + field.longOptionName() + QLatin1Char(' ');
        QVERIFY2(help.contains(option), qPrintable(option));
        // A switch needs both forms in the help, since --no- is the way to turn off what an
        // earlier option or a record turned on.
        if (field.kind == FieldKind::Switch)
            QVERIFY2(help.contains(QStringLiteral("--no-") + field.longOptionName()), field.name);
    }
}

void TestCliOptions::defaultsAreTheWindowsButTheOpening()
{
    cli::CommandLine line;
    QCOMPARE(line.parse({QStringLiteral("/photos")}), QString());
    PageOptions window;
    window.folder = QStringLiteral("/photos");
    // The one field set by hand: on the command line a page is not opened unless --open asks for
    // it. All other fields must equal those of a fresh PageOptions, so a default changed for the
    // command line alone fails here.
    window.openWhenDone = false;
    QCOMPARE(recordOf(line), pageOptionsToJson(window));
}

void TestCliOptions::laterOptionsOverrideTheRecord()
{
    const QString path = m_dir.filePath(QStringLiteral("record.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each field has its part below: the title competes with an option before the record, the date
    // with one after it, the type and the picture with the rules that run for options.
    file.write(R"({"pageTitle": "from the record", "insertDate": true, "fileType": "Html",
                  "backgroundImagePath": "/nowhere/x.jpg", "useBackgroundImage": true})");
    // Closing flushes what QFile still buffers. The parser opens the record by its path, and could
    // otherwise find it empty or cut short.
    file.close();

    cli::CommandLine line;
    // The arguments apply from left to right, and the record counts as one of them. "before" is
    // replaced by the title in the record, while insertDate, true in the record, is turned off by
    // the --no-insert-date that follows.
    QCOMPARE(
        line.parse({QStringLiteral("--page-title"), QStringLiteral("before"), QStringLiteral("--options"),
                    path, QStringLiteral("--no-insert-date"), QStringLiteral("/photos")}),
        QString());
    QCOMPARE(line.options.pageTitle, QStringLiteral("from the record"));
    QCOMPARE(line.options.insertDate, false);
    QCOMPARE(line.options.fileType, FileType::Html);
    // The record is taken as it stands: its picture is not looked for, and no button rule runs.
    QCOMPARE(line.options.backgroundImagePath, QStringLiteral("/nowhere/x.jpg"));
    // As an option, --file-type html would have switched this on. The record names the type but
    // not this switch, so it keeps its default.
    QCOMPARE(line.options.namesAsLinks, false);
}

// Of the rules between the switches none runs on a record: it gives the page its author wrote.
void TestCliOptions::recordIsTakenAsItStands()
{
    const QString path = m_dir.filePath(QStringLiteral("both.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Holds combinations that options would not leave standing together. For example, a type of
    // links chosen after --custom-image-size clears that switch, yet here Html and customImageSize
    // are both kept.
    file.write(R"({"shadowTitle": true, "wavyTitle": true, "scrollingStatus": true, "fixedStatus": true,
                  "namesAsLinks": true, "customImageSize": true, "fileType": "Html"})");
    file.close();

    cli::CommandLine line;
    QCOMPARE(line.parse({QStringLiteral("--options"), path, QStringLiteral("/photos")}), QString());
    // Compared as a list, so order counts: the names stand in alphabetical order. A switch that
    // the record does not name must not appear either.
    QCOMPARE(switchesOn(line.options),
             QStringList({QStringLiteral("customImageSize"), QStringLiteral("fixedStatus"),
                          QStringLiteral("namesAsLinks"), QStringLiteral("scrollingStatus"),
                          QStringLiteral("shadowTitle"), QStringLiteral("wavyTitle")}));
}

void TestCliOptions::rulesOfTheRecord_data()
{
    // The rows come from a shared helper, and the test reads the columns steps, switchedOn and
    // type from them by name. A column renamed there has to be renamed in the QFETCH lines too.
    addOptionRuleRows();
}

// The rules the window's boxes keep, each step an option: the later of two that exclude each other
// wins, as the later click does.
void TestCliOptions::rulesOfTheRecord()
{
    QFETCH(OptionSteps, steps);
    QFETCH(QStringList, switchedOn);
    QFETCH(FileType, type);

    // The steps become arguments in their own order, which has to be kept because the later of two
    // conflicting steps wins.
    QStringList arguments;
    for (const OptionStep &step : steps) {
        switch (step.kind) {
        case OptionStep::SwitchOn:
            arguments << QStringLiteral("--") + step.switchField().longOptionName();
            break;
        case OptionStep::SwitchOff:
            arguments << QStringLiteral("--no-") + step.switchField().longOptionName();
            break;
        case OptionStep::ChooseType:
            // The name comes from the table of file types, so the rows need no spelling of their
            // own; the parser does not mind its case.
            arguments << QStringLiteral("--file-type") << QLatin1String(fileTypeEntry(step.type).name);
            break;
        case OptionStep::PickPicture:
            // Uses the picture made in initTestCase(), a file that exists, as the option is given
            // a real path here.
            arguments << QStringLiteral("--background-image") << m_picture;
            break;
        }
    }
    cli::CommandLine line;
    QCOMPARE(line.parse(arguments << QStringLiteral("/photos")), QString());
    QCOMPARE(switchesOn(line.options), switchedOn);
    QCOMPARE(line.options.fileType, type);
}

void TestCliOptions::printedRecordReadsBackTheSame_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("defaults") << QStringList{QStringLiteral("/photos")};
    // With no folder the line holds nothing but the --print-options added by the test. It must
    // still be accepted, and folderGiven must come back with the same value.
    QTest::newRow("no folder") << QStringList{};
    // Values that JSON has to escape or carry unchanged: quotes, a backslash, Cyrillic letters and
    // U+1F600, which takes two UTF-16 units in a QString. Two NAMEs after the folder go along as
    // well.
    QTest::newRow("everything") << QStringList{
        QStringLiteral("--page-title"),  QStringLiteral("\"Ку-ку\" <b> & \\"),
        QStringLiteral("--file-name"),   QStringLiteral("альбом"),
        QStringLiteral("--status-text"), QStringLiteral("\U0001F600"),
        QStringLiteral("--back-color"),  QStringLiteral("abcdef"),
        QStringLiteral("--file-type"),   QStringLiteral("media"),
        QStringLiteral("--wavy-title"),  QStringLiteral("--insert-date"),
        QStringLiteral("--open"),        QStringLiteral("--background-image-path"),
        QStringLiteral("/a b/c.jpg"),    QStringLiteral("--use-background-image"),
        QStringLiteral("--close-alert"), QStringLiteral("/photos"),
        QStringLiteral("a.mp3"),         QStringLiteral("b.wav")};
}

void TestCliOptions::printedRecordReadsBackTheSame()
{
    QFETCH(QStringList, arguments);
    cli::CommandLine first;
    QCOMPARE(first.parse(arguments << QStringLiteral("--print-options")), QString());
    const QByteArray printed = optionsFileText(first);

    const QString path = m_dir.filePath(QStringLiteral("printed.json"));
    QFile file(path);
    // All rows write to the same path, so the record of the row before must be cut off first.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(printed);
    file.close();

    cli::CommandLine second;
    // The second line gets no folder, NAME or other option, so whatever it holds beyond the
    // defaults came from the record.
    QCOMPARE(second.parse({QStringLiteral("--options"), path, QStringLiteral("--print-options")}), QString());
    QCOMPARE(recordOf(second), recordOf(first));
    // Names and folderGiven are kept beside the options, so equal options would not prove them
    // equal.
    QCOMPARE(second.names, first.names);
    QCOMPARE(second.folderGiven, first.folderGiven);
    // Printing what was read must give the same bytes again, so a record can go through any number
    // of rounds without changing.
    QCOMPARE(optionsFileText(second), printed);
}

void TestCliOptions::helpNamesEveryOption()
{
    // One line per option, each starting with its name.
    const QStringList lines = cli::CommandLine::helpText().split(QLatin1Char('\n'));
    QSet<QString> seen;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        // Headings and lines of running text do not start with a dash and are passed over.
        if (!trimmed.startsWith(QLatin1Char('-')))
            continue;
        // "-o, --output ФАЙЛ  text": the names before the value.
        for (const QString &form : trimmed.section(QStringLiteral("  "), 0, 0).split(QStringLiteral(", "))) {
            // Cuts off the value. From "-o, --output ФАЙЛ  text" the loop gets the forms "-o" and
            // "--output ФАЙЛ", and this leaves "-o" and "--output".
            const QString name = form.section(QLatin1Char(' '), 0, 0);
            // A name listed twice in the help fails here, before it is added to the set.
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
    }
    // These are named by hand, whereas everyFieldHasAnOption() derives its names from the fields
    // of the record.
    for (const char *name :
         {"--options", "--print-options", "--date-text", "--output", "--include", "--exclude",
          "--skip-hidden", "--keep-empty", "--force", "--version", "-r", "-n", "-q", "-h"})
        QVERIFY2(seen.contains(QLatin1String(name)), name);
}

QTEST_GUILESS_MAIN(TestCliOptions)
#include "test_cli_options.moc"
