// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/command_line_checks.h"

#include "listing/shown_name.h"
#include "page/page_options.h"
#include "run/option_rules.h"

namespace cli {

namespace {

// Checks the page name, the background colour and the text colour in that order, stopping at the
// first that fails. A colour that passes is changed in the caller's record, so "ff00aa" becomes
// "FF00AA". After a failure the later values are neither checked nor changed.
bool isHexColour(const QString &text)
{
    if (text.size() != 6)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Plain ranges, since QChar::isDigit() would also accept the digits of other scripts.
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return false;
    }
    return true;
}

QString checkFileName(const QString &name)
{
    // The window writes ".html" for an empty name; on a command line an empty value is a slip.
    if (name.isEmpty())
        return QStringLiteral("имя страницы (--file-name) не может быть пустым");
    return run::fileNameRefusal(name);
}

QString checkColour(QString &value, const char *option)
{
    // Only the first 40 characters are quoted, which keeps the message short for a long value.
    if (!isHexColour(value))
        return QStringLiteral("цвет %1 «%2» должен быть шестью шестнадцатеричными цифрами RRGGBB")
            .arg(QLatin1String(option), listing::shownName(value.left(40)));
    value = value.toUpper();
    return QString();
}

} // namespace

QString checkRecord(PageOptions &options)
{
    QString error = checkFileName(options.fileName);
    if (error.isEmpty())
        error = checkColour(options.backColorHex, "--back-color");
    if (error.isEmpty())
        error = checkColour(options.textColorHex, "--text-color");
    return error;
}

} // namespace cli
