// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/long_options.h"

#include "cli/command_line.h"
#include "cli/options_file.h"
#include "listing/shown_name.h"
#include "page/file_types.h"
#include "page/page_option_fields.h"
#include "run/option_rules.h"

#include <QFileInfo>
#include <QStringList>

namespace cli {

namespace {

// Builds the one table that options are looked up in and the help is printed from. buildOptions
// adds the fixed entries and, through addFieldOptions, entries made from the page option fields,
// so a new text, switch or file type field gets its options without a change here. Each entry
// carries a function that changes the CommandLine it is given and returns an error text, empty on
// success. longOptions builds the table on its first call, and the two find functions search it.
QString fileTypeNames()
{
    QStringList names;
    for (const FileTypeEntry &entry : fileTypes)
        names.append(QString::fromLatin1(entry.name).toLower());
    return names.join(QStringLiteral(", "));
}

// The colour fields get their short names too: "--back-color" beside "--back-color-hex".
QString shortColourName(const QString &longName)
{
    // "back-color-hex" loses its last four characters; a name without that ending gives an empty
    // text, which addFieldOptions takes as "no short name".
    return longName.endsWith(QLatin1String("-hex")) ? longName.chopped(4) : QString();
}

// Reads the default through the field's member pointer from the default options, not from a line
// being parsed, so the help does not depend on the options given. A list has no text to show and
// gives an empty one.
QString defaultText(const PageOptionField &field)
{
    const PageOptions defaults = CommandLine::defaultOptions();
    switch (field.kind) {
    case FieldKind::Text:
        return defaults.*field.text;
    case FieldKind::Switch:
        return defaults.*field.flag ? QStringLiteral("вкл.") : QStringLiteral("выкл.");
    case FieldKind::FileType:
        return QString::fromLatin1(fileTypeEntry(defaults.*field.fileType).name).toLower();
    case FieldKind::List:
        break;
    }
    return QString();
}

// A field whose default is empty gets its help text alone, without a pair of empty brackets.
QString helpWithDefault(const PageOptionField &field)
{
    const QString text = QString::fromUtf8(field.help);
    const QString value = defaultText(field);
    return value.isEmpty() ? text : text + QStringLiteral(" (") + value + QLatin1Char(')');
}

// An option that gives the picture or sound file a picker would give: the file must be there. It sets
// the file's name, its full path where the page needs that (fullPath, else nullptr), and the switch
// that uses the file.
LongOption pickedFileOption(const QString &name, const QString &help, QString PageOptions::*fileName,
                            QString PageOptions::*fullPath, bool PageOptions::*use)
{
    // The function outlives this call inside the table, so it captures the name and the member
    // pointers by value.
    return {
        name, QChar(), QStringLiteral("ФАЙЛ"), help,
        [name, fileName, fullPath, use](CommandLine &line, const QString &value) {
            // The file is checked while the option is applied, and nothing in the line changes
            // until it is found. A folder of that name does not count as a file.
            const QFileInfo info(value);
            if (value.isEmpty() || !info.isFile())
                return QStringLiteral("файл «%1» для --%2 не найден").arg(listing::shownName(value), name);
            // A relative path is made absolute against the current directory at this moment.
            if (fullPath)
                line.options.*fullPath = info.absoluteFilePath();
            // Only the last part of the path is kept here: "pics/sky.png" gives "sky.png".
            line.options.*fileName = info.fileName();
            run::setSwitch(line.options, use, true);
            return QString();
        }};
}

// A switch set as a click on its box sets it in the window: a later one wins, and one that the window's
// box would not take now (the special size while names are links) changes nothing.
ApplyOption switchTo(bool PageOptions::*flag, bool on)
{
    return [flag, on](CommandLine &line, const QString &) {
        run::setSwitch(line.options, flag, on);
        return QString();
    };
}

// Makes the function for an option that only raises a flag of CommandLine itself, as opposed to
// one of the page options. The value is ignored, and giving the option twice changes nothing more.
ApplyOption flagOf(bool CommandLine::*member)
{
    return [member](CommandLine &line, const QString &) {
        line.*member = true;
        return QString();
    };
}

// Turns each page option field into one or two entries, chosen by its kind: a text field takes its
// value as it stands, a switch gets an on and an off form, and a file type is looked up by name.
// The member pointer is captured, so one piece of code serves all the fields of a kind.
void addFieldOptions(std::vector<LongOption> &options)
{
    for (const PageOptionField &field : pageOptionFields()) {
        // The folder and the chosen files are FOLDER and the NAMEs.
        if (field.kind == FieldKind::List || field.text == &PageOptions::folder)
            continue;
        const QString name = field.longOptionName();
        switch (field.kind) {
        case FieldKind::Text: {
            QString PageOptions::*text = field.text;
            const ApplyOption set = [text](CommandLine &line, const QString &value) {
                line.options.*text = value;
                return QString();
            };
            // Only a name ending in "-hex" gives a second, shorter option. Both entries share the
            // function set and write the same field, so the one applied last wins.
            const QString colour = shortColourName(name);
            const QString valueName = colour.isEmpty() ? QStringLiteral("ТЕКСТ") : QStringLiteral("RRGGBB");
            options.push_back({name, QChar(), valueName, helpWithDefault(field), set});
            if (!colour.isEmpty())
                options.push_back(
                    {colour, QChar(), QStringLiteral("RRGGBB"), QStringLiteral("то же, что --") + name, set});
            break;
        }
        case FieldKind::Switch:
            // Both forms go through run::setSwitch with the same flag, so neither bypasses its
            // rules.
            options.push_back({name, QChar(), QString(), helpWithDefault(field), switchTo(field.flag, true)});
            options.push_back({QStringLiteral("no-") + name, QChar(), QString(),
                               QStringLiteral("выключить --") + name, switchTo(field.flag, false)});
            break;
        case FieldKind::FileType:
            options.push_back({name, QChar(), QStringLiteral("ТИП"),
                               helpWithDefault(field) + QStringLiteral(": ") + fileTypeNames(),
                               [name](CommandLine &line, const QString &value) {
                                   // Case is ignored because the help shows the names in lower
                                   // case while the table may spell them otherwise. An unknown
                                   // name leaves the options as they were, and the error lists the
                                   // possible ones.
                                   for (const FileTypeEntry &entry : fileTypes) {
                                       if (value.compare(QLatin1String(entry.name), Qt::CaseInsensitive) ==
                                           0) {
                                           run::chooseFileType(line.options, entry.type);
                                           return QString();
                                       }
                                   }
                                   return QStringLiteral("неизвестный тип файлов «%1» для --%2; возможны: %3")
                                       .arg(listing::shownName(value), name, fileTypeNames());
                               }});
            break;
        case FieldKind::List:
            break;
        }
    }
}

// Adds a pattern to the given list, so repeating the option collects patterns instead of replacing
// the last one. Blanks matter only to the test for emptiness: the value is stored untrimmed.
QString nonEmptyPattern(const QString &option, const QString &value, QStringList &patterns)
{
    // An empty pattern would match every name.
    if (value.trimmed().isEmpty())
        return QStringLiteral("пустой шаблон для --%1").arg(option);
    patterns.append(value);
    return QString();
}

// Puts the table together. The order of the calls is the order of the help, and since
// findLongOption returns the first match, an entry that repeats an earlier name could never be
// found by it.
std::vector<LongOption> buildOptions()
{
    std::vector<LongOption> options;
    // readOptionsFile changes the line only after the whole record has been read, so a bad file
    // leaves it as it was.
    options.push_back({QStringLiteral("options"), QChar(), QStringLiteral("ФАЙЛ.json"),
                       QStringLiteral("взять параметры из записи JSON как есть; параметры после него важнее"),
                       [](CommandLine &line, const QString &value) { return readOptionsFile(value, line); }});
    options.push_back({QStringLiteral("print-options"), QChar(), QString(),
                       QStringLiteral("вывести действующие параметры в JSON и выйти"),
                       flagOf(&CommandLine::printOptions)});
    addFieldOptions(options);
    options.push_back(pickedFileOption(QStringLiteral("background-image"),
                                       QStringLiteral("фоновый рисунок: путь, имя и --use-background-image"),
                                       &PageOptions::backgroundImageName, &PageOptions::backgroundImagePath,
                                       &PageOptions::useBackgroundImage));
    // The null pointer says that no full path is kept for the sound, only its name.
    options.push_back(pickedFileOption(
        QStringLiteral("background-sound"), QStringLiteral("фоновый звук: имя и --use-background-sound"),
        &PageOptions::backgroundSoundName, nullptr, &PageOptions::useBackgroundSound));
    // A second name for a switch that also has its own entry, so both set the same flag.
    options.push_back({QStringLiteral("open"), QChar(), QString(),
                       QStringLiteral("то же, что --open-when-done"),
                       switchTo(&PageOptions::openWhenDone, true)});
    // dateGiven records that the option was there, so that an empty text can be told from no
    // option at all.
    options.push_back({QStringLiteral("date-text"), QChar(), QStringLiteral("ТЕКСТ"),
                       QStringLiteral("текст строки даты вместо сегодняшней (или из SOURCE_DATE_EPOCH)"),
                       [](CommandLine &line, const QString &value) {
                           line.dateText = value;
                           line.dateGiven = true;
                           return QString();
                       }});
    options.push_back({QStringLiteral("include"), QChar(), QStringLiteral("ШАБЛОН"),
                       QStringLiteral("только файлы, подходящие под шаблон (можно повторять)"),
                       [](CommandLine &line, const QString &value) {
                           return nonEmptyPattern(QStringLiteral("include"), value, line.includes);
                       }});
    options.push_back({QStringLiteral("exclude"), QChar(), QStringLiteral("ШАБЛОН"),
                       QStringLiteral("без файлов, подходящих под шаблон (можно повторять)"),
                       [](CommandLine &line, const QString &value) {
                           return nonEmptyPattern(QStringLiteral("exclude"), value, line.excludes);
                       }});
    options.push_back({QStringLiteral("skip-hidden"), QChar(), QString(),
                       QStringLiteral("без скрытых файлов (имя с точки)"), flagOf(&CommandLine::skipHidden)});
    // An empty name is refused here, while "-" is stored like any other value.
    options.push_back({QStringLiteral("output"), QLatin1Char('o'), QStringLiteral("ФАЙЛ"),
                       QStringLiteral("записать страницу в ФАЙЛ; «-» — в стандартный вывод"),
                       [](CommandLine &line, const QString &value) {
                           if (value.isEmpty())
                               return QStringLiteral("пустое имя файла для --output");
                           line.output = value;
                           return QString();
                       }});
    options.push_back({QStringLiteral("recursive"), QLatin1Char('r'), QString(),
                       QStringLiteral("страница в ПАПКЕ и в каждой папке под ней"),
                       flagOf(&CommandLine::recursive)});
    options.push_back({QStringLiteral("keep-empty"), QChar(), QString(),
                       QStringLiteral("страница и в папках без подходящих файлов"),
                       flagOf(&CommandLine::keepEmpty)});
    options.push_back({QStringLiteral("dry-run"), QLatin1Char('n'), QString(),
                       QStringLiteral("только перечислить страницы и число файлов в них"),
                       flagOf(&CommandLine::dryRun)});
    options.push_back({QStringLiteral("force"), QLatin1Char('f'), QString(),
                       QStringLiteral("заменять и страницы, написанные не Orvanta"),
                       flagOf(&CommandLine::force)});
    options.push_back({QStringLiteral("quiet"), QLatin1Char('q'), QString(),
                       QStringLiteral("без строки хода работы и итога"), flagOf(&CommandLine::quiet)});
    options.push_back({QStringLiteral("help"), QLatin1Char('h'), QString(), QStringLiteral("эта справка"),
                       flagOf(&CommandLine::help)});
    options.push_back({QStringLiteral("version"), QChar(), QString(), QStringLiteral("версия программы"),
                       flagOf(&CommandLine::version)});
    return options;
}

} // namespace

const std::vector<LongOption> &longOptions()
{
    // Built once, on first use, and never changed after that, so the pointers the find functions
    // return stay valid until the program ends.
    static const std::vector<LongOption> options = buildOptions();
    return options;
}

// The whole name must match, case included: "output" is found, "out" and "Output" are not.
const LongOption *findLongOption(QStringView name)
{
    for (const LongOption &option : longOptions()) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

const LongOption *findShortOption(QChar shortName)
{
    // Entries without a letter hold a null character, so without this test a null shortName would
    // match the first of them.
    if (shortName.isNull())
        return nullptr;
    for (const LongOption &option : longOptions()) {
        if (option.shortName == shortName)
            return &option;
    }
    return nullptr;
}

} // namespace cli
