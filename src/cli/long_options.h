// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace cli {

struct CommandLine;

// What one option does to the command line: the error text, or the empty text.
using ApplyOption = std::function<QString(CommandLine &line, const QString &value)>;

// One option of orvanta-page: its long name, its short letter where it has one, the name of its value
// (empty for an option without a value), its line of --help and what it does.
struct LongOption
{
    QString name;    // without the leading "--"
    QChar shortName; // without the leading "-"; null where there is none
    QString valueName;
    QString help;
    ApplyOption apply;
};

// Every option in the order --help lists them: --options and --print-options, then one (a switch: two,
// with "no-") for each field of the page options, then the rest.
const std::vector<LongOption> &longOptions();

// The option of that long name, or of that short letter; nullptr when there is none.
const LongOption *findLongOption(QStringView name);
const LongOption *findShortOption(QChar shortName);

} // namespace cli
