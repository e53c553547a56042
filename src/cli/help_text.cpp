// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/command_line.h"
#include "cli/long_options.h"
#include "platform/exit_code.h"

#include <QList>
#include <QPair>

namespace cli {

// Builds the text of --help from the same option table that the lookups search, so an option added
// there appears here too. Each option becomes a pair of left part and help text, and the pairs are
// then laid out in two columns between a fixed head and a list of exit codes.
QString CommandLine::helpText()
{
    QStringList lines;
    lines << QStringLiteral("Использование: orvanta-page [ПАРАМЕТР]... ПАПКА [ИМЯ]...")
          << QStringLiteral(
                 "Пишет в ПАПКУ страницу HTML с её файлами выбранного типа (или только с ИМЕНАМИ),")
          << QStringLiteral("ту же, что пишет окно Orvanta. Из двух параметров, что исключают друг друга,")
          << QStringLiteral("действует последний.") << QString();
    QList<QPair<QString, QString>> rows;
    for (const LongOption &option : longOptions()) {
        // Built from the inside out: "--output", then "--output ФАЙЛ", then "-o, --output ФАЙЛ".
        QString left = QStringLiteral("--") + option.name;
        if (!option.valueName.isEmpty())
            left += QLatin1Char(' ') + option.valueName;
        if (!option.shortName.isNull())
            left = QLatin1Char('-') + option.shortName + QStringLiteral(", ") + left;
        rows.append({left, option.help});
    }
    // A longer option than this takes its text after two spaces, so one list of names does not widen
    // every line.
    constexpr qsizetype column = 34;
    // leftJustified pads but does not cut, so the help text starts after 2 + 34 + 2 = 38
    // characters, or later for a longer left part.
    for (const auto &row : rows)
        lines << QStringLiteral("  ") + row.first.leftJustified(column) + QStringLiteral("  ") + row.second;
    lines << QString() << QStringLiteral("Коды выхода: 0 — все страницы записаны, 1 — какая-то не записана,")
          << QStringLiteral("%1 — ошибка в параметрах.").arg(platform::usageErrorExitCode);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace cli
