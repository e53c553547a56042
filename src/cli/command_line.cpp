// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/command_line.h"

#include "cli/command_line_checks.h"
#include "cli/long_options.h"
#include "listing/shown_name.h"

namespace cli {

// Reads the arguments in one pass, where each is kept as a positional or looked up as an option
// that applies its value to this CommandLine at once. Rules that join several arguments are
// checked after the loop, when all of them are known. The first failure ends the reading with its
// text and leaves the fields filled so far as they are.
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
        // A lone "-" is a positional, and so is everything after "--", which lets a file named
        // "-x" be given.
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            positional.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const LongOption *option = nullptr;
        QString value;
        bool valueGiven = false;
        if (argument.startsWith(QLatin1String("--"))) {
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            // The first "=" splits the argument: "--name=a=b" has it at 6, so the name is the 4
            // characters from 2 and the value is "a=b".
            option = findLongOption(QStringView(argument).mid(2, equals < 0 ? -1 : equals - 2));
            if (equals >= 0) {
                value = argument.mid(equals + 1);
                valueGiven = true;
            }
        } else {
            option = findShortOption(argument.at(1));
            // "-oFILE": the value straight after a short option that takes one.
            if (option && argument.size() > 2) {
                if (option->valueName.isEmpty()) {
                    // Short flags cannot be joined: text behind one that takes no value makes the
                    // whole argument unknown.
                    option = nullptr;
                } else {
                    value = argument.mid(2);
                    valueGiven = true;
                }
            }
        }
        if (!option)
            return QStringLiteral("неизвестный параметр «%1»").arg(listing::shownName(argument.left(200)));
        const bool wantsValue = !option->valueName.isEmpty();
        if (!wantsValue && valueGiven)
            return QStringLiteral("параметр --%1 не принимает значения").arg(option->name);
        if (wantsValue && !valueGiven) {
            if (i + 1 >= arguments.size())
                return QStringLiteral("параметру --%1 нужно значение %2")
                    .arg(option->name, option->valueName);
            // The next argument is the value even if it starts with "-"; moving i keeps the loop
            // from reading it again.
            value = arguments.at(++i);
        }
        const QString error = option->apply(*this, value);
        if (!error.isEmpty())
            return error;
    }

    if (!positional.isEmpty()) {
        // Set after every option was applied, so a FOLDER given here replaces one set by an
        // option.
        options.folder = positional.takeFirst();
        folderGiven = true;
    }
    if (!positional.isEmpty())
        names = positional;
    // Help and version need no FOLDER, but a faulty option has already been refused in the loop.
    if (help || version)
        return QString();
    if (!folderGiven && !printOptions)
        return QStringLiteral("не указана ПАПКА");
    // An empty argument counts as a given FOLDER, so it passes the check above and is caught here.
    if (options.folder.isEmpty())
        return QStringLiteral("пустое имя ПАПКИ");
    if (recursive && !names.isEmpty())
        return QStringLiteral("с --recursive имена файлов не указываются");
    if (recursive && !output.isEmpty())
        return QStringLiteral("--output пишет одну страницу и не сочетается с --recursive");
    return checkRecord(options);
}

} // namespace cli
