// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/command_line.h"

#include "cli/options_file.h"
#include "page/file_types.h"
#include "page/page_option_fields.h"
#include "platform/file_name_check.h"
#include "platform/path_separator.h"

#include <QFileInfo>

#include <functional>
#include <vector>

namespace {

// What one long option does to the command line: the error text, or the empty text.
using Apply = std::function<QString(CommandLine &, const QString &value)>;

struct LongOption
{
    QString name;      // without the leading "--"
    QString valueName; // empty for an option without a value
    QString help;
    Apply apply;
};

// The one line of --help for each field, by the field's name.
const char *fieldHelp(const char *name)
{
    static const struct
    {
        const char *field;
        const char *help;
    } lines[] = {
        {"fileName", "имя страницы без «.html»"},
        {"pageTitle", "заголовок страницы"},
        {"statusText", "текст строки состояния"},
        {"rightClickText", "текст окна при щелчке правой кнопкой"},
        {"openMessage", "текст окна при открытии страницы"},
        {"closeMessage", "текст окна при уходе со страницы"},
        {"imageWidth", "ширина картинок заданного размера"},
        {"imageHeight", "высота картинок заданного размера"},
        {"backColorHex", "цвет фона, шесть шестнадцатеричных цифр"},
        {"textColorHex", "цвет текста, ссылок и линий, шесть шестнадцатеричных цифр"},
        {"backgroundImagePath", "путь фонового рисунка, как есть"},
        {"backgroundImageName", "имя файла фонового рисунка, как есть"},
        {"backgroundSoundName", "имя файла фонового звука, как есть"},
        {"fileType", "тип файлов"},
        {"customImageSize", "картинки заданного размера со ссылкой на файл"},
        {"namesAsLinks", "имена файлов ссылками вместо картинок"},
        {"useBackgroundImage", "фоновый рисунок вместо цвета фона"},
        {"colorChooser", "выбор цвета фона на странице"},
        {"insertDate", "строка с датой под заголовком"},
        {"linksInNewWindow", "ссылки открываются в новом окне"},
        {"shadowTitle", "заголовок с тенью"},
        {"wavyTitle", "заголовок волной"},
        {"scrollingStatus", "бегущая строка состояния"},
        {"useBackgroundSound", "фоновый звук"},
        {"openAlert", "окно с текстом при открытии страницы"},
        {"blockRightClick", "запрет щелчка правой кнопкой"},
        {"fixedStatus", "неподвижная строка состояния"},
        {"closeAlert", "окно с текстом при уходе со страницы"},
        {"openWhenDone", "открыть готовую страницу"},
    };
    for (const auto &line : lines) {
        if (qstrcmp(line.field, name) == 0)
            return line.help;
    }
    return name;
}

QString fileTypeNames(const QString &separator)
{
    QStringList names;
    for (const FileTypeEntry &entry : fileTypes)
        names.append(QString::fromLatin1(entry.name).toLower());
    return names.join(separator);
}

bool isHexColour(const QString &text)
{
    if (text.size() != 6)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return false;
    }
    return true;
}

// The colour fields get their short names too: "--back-color" beside "--back-color-hex".
QString shortColourName(const QString &longName)
{
    return longName.endsWith(QLatin1String("-hex")) ? longName.chopped(4) : QString();
}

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

QString withDefault(const char *help, const QString &value)
{
    const QString text = QString::fromUtf8(help);
    return value.isEmpty() ? text : text + QStringLiteral(" (") + value + QLatin1Char(')');
}

// The picture or sound file a picker would give: it must be there, and its path is made full.
QString pickedFile(const QString &option, const QString &value, QFileInfo &info)
{
    info = QFileInfo(value);
    if (value.isEmpty() || !info.isFile())
        return QStringLiteral("файл «%1» для --%2 не найден").arg(value, option);
    return QString();
}

void addFieldOptions(std::vector<LongOption> &options)
{
    for (const PageOptionField &field : pageOptionFields()) {
        // The folder and the chosen files are FOLDER and the NAMEs.
        if (field.kind == FieldKind::List || field.text == &PageOptions::folder)
            continue;
        const QString name = field.longOptionName();
        const PageOptionField *f = &field;
        switch (field.kind) {
        case FieldKind::Text: {
            const Apply set = [f](CommandLine &line, const QString &value) {
                line.options.*f->text = value;
                return QString();
            };
            const QString colour = shortColourName(name);
            const QString valueName = colour.isEmpty() ? QStringLiteral("ТЕКСТ") : QStringLiteral("RRGGBB");
            options.push_back({name, valueName, withDefault(fieldHelp(f->name), defaultText(*f)), set});
            if (!colour.isEmpty())
                options.push_back(
                    {colour, QStringLiteral("RRGGBB"), QStringLiteral("то же, что --") + name, set});
            break;
        }
        case FieldKind::Switch:
            options.push_back({name, QString(), withDefault(fieldHelp(f->name), defaultText(*f)),
                               [f](CommandLine &line, const QString &) {
                                   line.options.*f->flag = true;
                                   return QString();
                               }});
            options.push_back({QStringLiteral("no-") + name, QString(), QStringLiteral("выключить --") + name,
                               [f](CommandLine &line, const QString &) {
                                   line.options.*f->flag = false;
                                   return QString();
                               }});
            break;
        case FieldKind::FileType:
            options.push_back({name, QStringLiteral("ТИП"),
                               withDefault(fieldHelp(f->name), defaultText(*f)) + QStringLiteral(": ") +
                                   fileTypeNames(QStringLiteral(", ")),
                               [f, name](CommandLine &line, const QString &value) {
                                   for (const FileTypeEntry &entry : fileTypes) {
                                       if (value.compare(QLatin1String(entry.name), Qt::CaseInsensitive) ==
                                           0) {
                                           line.options.*f->fileType = entry.type;
                                           // As the type's button does in the window.
                                           line.options.namesAsLinks = entry.namesAsLinks;
                                           if (entry.namesAsLinks)
                                               line.options.customImageSize = false;
                                           return QString();
                                       }
                                   }
                                   return QStringLiteral("неизвестный тип файлов «%1» для --%2; возможны: %3")
                                       .arg(value, name, fileTypeNames(QStringLiteral(", ")));
                               }});
            break;
        case FieldKind::List:
            break;
        }
    }
}

QString setFlag(bool CommandLine::*flag, CommandLine &line)
{
    line.*flag = true;
    return QString();
}

std::vector<LongOption> buildOptions()
{
    std::vector<LongOption> options;
    const auto flag = [](bool CommandLine::*member) {
        return [member](CommandLine &line, const QString &) { return setFlag(member, line); };
    };
    options.push_back({QStringLiteral("options"), QStringLiteral("ФАЙЛ.json"),
                       QStringLiteral("взять параметры из записи JSON; параметры после него важнее"),
                       [](CommandLine &line, const QString &value) { return readOptionsFile(value, line); }});
    options.push_back({QStringLiteral("print-options"), QString(),
                       QStringLiteral("вывести действующие параметры в JSON и выйти"),
                       flag(&CommandLine::printOptions)});
    addFieldOptions(options);
    options.push_back({QStringLiteral("background-image"), QStringLiteral("ФАЙЛ"),
                       QStringLiteral("фоновый рисунок: путь, имя и --use-background-image"),
                       [](CommandLine &line, const QString &value) {
                           QFileInfo info;
                           const QString error = pickedFile(QStringLiteral("background-image"), value, info);
                           if (!error.isEmpty())
                               return error;
                           line.options.backgroundImagePath = info.absoluteFilePath();
                           line.options.backgroundImageName = info.fileName();
                           line.options.useBackgroundImage = true;
                           return QString();
                       }});
    options.push_back({QStringLiteral("background-sound"), QStringLiteral("ФАЙЛ"),
                       QStringLiteral("фоновый звук: имя и --use-background-sound"),
                       [](CommandLine &line, const QString &value) {
                           QFileInfo info;
                           const QString error = pickedFile(QStringLiteral("background-sound"), value, info);
                           if (!error.isEmpty())
                               return error;
                           line.options.backgroundSoundName = info.fileName();
                           line.options.useBackgroundSound = true;
                           return QString();
                       }});
    options.push_back({QStringLiteral("open"), QString(), QStringLiteral("то же, что --open-when-done"),
                       [](CommandLine &line, const QString &) {
                           line.options.openWhenDone = true;
                           return QString();
                       }});
    options.push_back({QStringLiteral("date-text"), QStringLiteral("ТЕКСТ"),
                       QStringLiteral("текст строки даты вместо сегодняшней (или из SOURCE_DATE_EPOCH)"),
                       [](CommandLine &line, const QString &value) {
                           line.dateText = value;
                           line.dateGiven = true;
                           return QString();
                       }});
    options.push_back({QStringLiteral("include"), QStringLiteral("ШАБЛОН"),
                       QStringLiteral("только файлы, подходящие под шаблон (можно повторять)"),
                       [](CommandLine &line, const QString &value) {
                           // An empty pattern would match every name.
                           if (value.trimmed().isEmpty())
                               return QStringLiteral("пустой шаблон для --include");
                           line.includes.append(value);
                           return QString();
                       }});
    options.push_back({QStringLiteral("exclude"), QStringLiteral("ШАБЛОН"),
                       QStringLiteral("без файлов, подходящих под шаблон (можно повторять)"),
                       [](CommandLine &line, const QString &value) {
                           if (value.trimmed().isEmpty())
                               return QStringLiteral("пустой шаблон для --exclude");
                           line.excludes.append(value);
                           return QString();
                       }});
    options.push_back({QStringLiteral("skip-hidden"), QString(),
                       QStringLiteral("без скрытых файлов (имя с точки)"), flag(&CommandLine::skipHidden)});
    options.push_back({QStringLiteral("output"), QStringLiteral("ФАЙЛ"),
                       QStringLiteral("записать страницу в ФАЙЛ; «-» — в стандартный вывод"),
                       [](CommandLine &line, const QString &value) {
                           if (value.isEmpty())
                               return QStringLiteral("пустое имя файла для --output");
                           line.output = value;
                           return QString();
                       }});
    options.push_back({QStringLiteral("recursive"), QString(),
                       QStringLiteral("страница в ПАПКЕ и в каждой папке под ней"),
                       flag(&CommandLine::recursive)});
    options.push_back({QStringLiteral("keep-empty"), QString(),
                       QStringLiteral("страница и в папках без подходящих файлов"),
                       flag(&CommandLine::keepEmpty)});
    options.push_back({QStringLiteral("dry-run"), QString(),
                       QStringLiteral("только перечислить страницы и число файлов в них"),
                       flag(&CommandLine::dryRun)});
    options.push_back({QStringLiteral("force"), QString(),
                       QStringLiteral("заменять и страницы, написанные не Orvanta"),
                       flag(&CommandLine::force)});
    options.push_back({QStringLiteral("quiet"), QString(), QStringLiteral("без строки хода работы и итога"),
                       flag(&CommandLine::quiet)});
    options.push_back(
        {QStringLiteral("help"), QString(), QStringLiteral("эта справка"), flag(&CommandLine::help)});
    options.push_back({QStringLiteral("version"), QString(), QStringLiteral("версия программы"),
                       flag(&CommandLine::version)});
    return options;
}

const std::vector<LongOption> &longOptions()
{
    static const std::vector<LongOption> options = buildOptions();
    return options;
}

const LongOption *findOption(QStringView name)
{
    for (const LongOption &option : longOptions()) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

// The short forms of a few options.
QString longNameOf(const QString &shortOption)
{
    static const struct
    {
        const char *shortName;
        const char *longName;
    } forms[] = {{"-h", "help"},    {"-o", "output"}, {"-r", "recursive"},
                 {"-n", "dry-run"}, {"-q", "quiet"},  {"-f", "force"}};
    for (const auto &form : forms) {
        if (shortOption == QLatin1String(form.shortName))
            return QLatin1String(form.longName);
    }
    return QString();
}

QString checkFileName(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("имя страницы (--file-name) не может быть пустым");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("имя страницы (--file-name) «%1» не годится: так называется папка").arg(name);
    for (const QChar c : name) {
        if (platform::isPathSeparator(c))
            return QStringLiteral("имя страницы (--file-name) «%1» не может содержать «%2»").arg(name, c);
        if (c.unicode() == 0)
            return QStringLiteral("имя страницы (--file-name) не может содержать нулевой знак");
    }
    // What else this system's file systems refuse, as the run would tell it.
    return platform::forbiddenFileNameReason(name);
}

QString checkColour(QString &value, const char *field)
{
    if (!isHexColour(value))
        return QStringLiteral("цвет %1 «%2» должен быть шестью шестнадцатеричными цифрами RRGGBB")
            .arg(QLatin1String(field), value.left(40));
    value = value.toUpper();
    return QString();
}

// What holds for the record however its values came in.
QString checkRecord(PageOptions &options)
{
    QString error = checkFileName(options.fileName);
    if (error.isEmpty())
        error = checkColour(options.backColorHex, "--back-color");
    if (error.isEmpty())
        error = checkColour(options.textColorHex, "--text-color");
    return error;
}

} // namespace

PageOptions CommandLine::defaultOptions()
{
    PageOptions options;
    options.openWhenDone = false;
    return options;
}

QString CommandLine::parse(const QStringList &arguments)
{
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            positional.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString name;
        QString value;
        bool valueGiven = false;
        if (argument.startsWith(QLatin1String("--"))) {
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            name = argument.mid(2, equals < 0 ? -1 : equals - 2);
            if (equals >= 0) {
                value = argument.mid(equals + 1);
                valueGiven = true;
            }
        } else {
            name = longNameOf(argument.left(2));
            // "-oFILE": the value straight after a short option that takes one.
            if (argument.size() > 2) {
                const LongOption *joined = name.isEmpty() ? nullptr : findOption(name);
                if (joined && !joined->valueName.isEmpty()) {
                    value = argument.mid(2);
                    valueGiven = true;
                } else {
                    name.clear();
                }
            }
        }
        const LongOption *option = name.isEmpty() ? nullptr : findOption(name);
        if (!option)
            return QStringLiteral("неизвестный параметр «%1»").arg(argument.left(200));
        const bool wantsValue = !option->valueName.isEmpty();
        if (!wantsValue && valueGiven)
            return QStringLiteral("параметр --%1 не принимает значения").arg(option->name);
        if (wantsValue && !valueGiven) {
            if (i + 1 >= arguments.size())
                return QStringLiteral("параметру --%1 нужно значение %2")
                    .arg(option->name, option->valueName);
            value = arguments.at(++i);
        }
        const QString error = option->apply(*this, value);
        if (!error.isEmpty())
            return error;
    }

    if (!positional.isEmpty()) {
        options.folder = positional.takeFirst();
        folderGiven = true;
    }
    if (!positional.isEmpty())
        names = positional;
    if (help || version)
        return QString();
    if (!folderGiven && !printOptions)
        return QStringLiteral("не указана ПАПКА");
    if (options.folder.isEmpty())
        return QStringLiteral("пустое имя ПАПКИ");
    if (recursive && !names.isEmpty())
        return QStringLiteral("с --recursive имена файлов не указываются");
    if (recursive && !output.isEmpty())
        return QStringLiteral("--output пишет одну страницу и не сочетается с --recursive");
    return checkRecord(options);
}

QString CommandLine::helpText()
{
    QStringList lines;
    lines << QStringLiteral("Использование: orvanta-page [ПАРАМЕТР]... ПАПКА [ИМЯ]...")
          << QStringLiteral(
                 "Пишет в ПАПКУ страницу HTML с её файлами выбранного типа (или только с ИМЕНАМИ),")
          << QStringLiteral("ту же, что пишет окно Orvanta.") << QString();
    QList<QPair<QString, QString>> rows;
    for (const LongOption &option : longOptions()) {
        QString left = QStringLiteral("--") + option.name;
        if (!option.valueName.isEmpty())
            left += QLatin1Char(' ') + option.valueName;
        for (const char *shortName : {"-h", "-o", "-r", "-n", "-q", "-f"}) {
            if (longNameOf(QString::fromLatin1(shortName)) == option.name)
                left = QLatin1String(shortName) + QStringLiteral(", ") + left;
        }
        rows.append({left, option.help});
    }
    // A longer option than this takes its text after two spaces, so one list of names does not widen
    // every line.
    constexpr qsizetype column = 34;
    for (const auto &row : rows)
        lines << QStringLiteral("  ") + row.first.leftJustified(column) + QStringLiteral("  ") + row.second;
    lines << QString() << QStringLiteral("Коды выхода: 0 — все страницы записаны, 1 — какая-то не записана,")
          << QStringLiteral("2 — ошибка в параметрах.");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
