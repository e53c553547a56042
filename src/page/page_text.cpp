// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/page_text.h"

#include "platform/code_page.h"

namespace {

void appendHexUnit(QString &out, char16_t unit)
{
    static const char digits[] = "0123456789ABCDEF";
    out.append(QLatin1String("\\u"));
    for (int shift = 12; shift >= 0; shift -= 4)
        out.append(QLatin1Char(digits[(unit >> shift) & 0xF]));
}

void appendHexByte(QString &out, unsigned byte)
{
    static const char digits[] = "0123456789ABCDEF";
    out.append(QLatin1Char('%'));
    out.append(QLatin1Char(digits[(byte >> 4) & 0xF]));
    out.append(QLatin1Char(digits[byte & 0xF]));
}

// A character below U+0800 as the percent-encoded bytes of its UTF-8 form.
void appendPercentEncoded(QString &out, char16_t unit)
{
    if (unit < 0x80) {
        appendHexByte(out, unit);
    } else {
        appendHexByte(out, 0xC0 | (unit >> 6));
        appendHexByte(out, 0x80 | (unit & 0x3F));
    }
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The index of the ':' that would make a link read as an address of its own ("photo:1.jpg" has the
// scheme "photo"), or -1.
qsizetype schemeColon(QStringView name)
{
    if (name.isEmpty() || !isAsciiLetter(name[0]))
        return -1;
    for (qsizetype i = 1; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == QLatin1Char(':'))
            return i;
        if (!isAsciiLetter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('+') &&
            c != QLatin1Char('-') && c != QLatin1Char('.'))
            return -1;
    }
    return -1;
}

// The character reference of a character that would end an attribute or start markup, or nothing.
QLatin1String markupReference(char16_t unit)
{
    switch (unit) {
    case '&':
        return QLatin1String("&amp;");
    case '<':
        return QLatin1String("&lt;");
    case '>':
        return QLatin1String("&gt;");
    case '"':
        return QLatin1String("&quot;");
    default:
        return QLatin1String();
    }
}

} // namespace

void appendHtmlEscaped(QString &out, QStringView text)
{
    // A line break or control character in a name would split the page's line or be changed by the
    // browser; as a reference it reads back as it is.
    for (const QChar c : text) {
        const QLatin1String reference = markupReference(c.unicode());
        if (!reference.isEmpty())
            out.append(reference);
        else if (c.unicode() < 0x20 && c.unicode() != '\t')
            out.append(QStringLiteral("&#%1;").arg(c.unicode()));
        else
            out.append(c);
    }
}

QString htmlEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendHtmlEscaped(out, text);
    return out;
}

void appendUrlAttribute(QString &out, QStringView fileName)
{
    // Spaces at either end of a link are stripped by the URL parser, so there they are encoded.
    qsizetype first = 0;
    qsizetype last = fileName.size() - 1;
    while (first <= last && fileName[first] == QLatin1Char(' '))
        ++first;
    while (last >= first && fileName[last] == QLatin1Char(' '))
        --last;
    const qsizetype colon = schemeColon(fileName);
    const bool driveLetter =
        fileName.size() == 2 && isAsciiLetter(fileName[0]) && fileName[1] == QLatin1Char('|');

    const qsizetype size = fileName.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = fileName[i].unicode();
        const QLatin1String reference = markupReference(unit);
        if (!reference.isEmpty()) {
            out.append(reference);
            continue;
        }
        // % # ? cut the link short, "\" reads as a folder separator, controls are dropped or
        // misread, and U+0080 to U+009F have no form in a windows-1251 page but their UTF-8 bytes.
        const bool encoded = unit == '%' || unit == '#' || unit == '?' || unit == '\\' || unit < 0x20 ||
                             (unit >= 0x7F && unit <= 0x9F) || (unit == ' ' && (i < first || i > last)) ||
                             i == colon || (driveLetter && i == 1);
        if (encoded)
            appendPercentEncoded(out, unit);
        else
            out.append(QChar(unit));
    }
}

QString urlAttribute(QStringView fileName)
{
    QString out;
    out.reserve(fileName.size());
    appendUrlAttribute(out, fileName);
    return out;
}

bool isPlainName(QStringView fileName)
{
    if (fileName.startsWith(QLatin1Char(' ')) || fileName.endsWith(QLatin1Char(' ')))
        return false;
    // Every character that either form may replace, a ':' or '|' wherever it stands included: a name
    // that holds one takes the exact way.
    for (const QChar c : fileName) {
        const char16_t unit = c.unicode();
        if (unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || mayBeReplacedInName(unit))
            return false;
    }
    return true;
}

QString scriptString(QStringView text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        switch (unit) {
        case '\\':
            out.append(QLatin1String("\\\\"));
            continue;
        case '"':
            out.append(QLatin1String("\\\""));
            continue;
        case '\'':
            out.append(QLatin1String("\\'"));
            continue;
        case '/':
            // "</script>" inside a string would end the script block early.
            out.append(i > 0 && text[i - 1] == QLatin1Char('<') ? QLatin1String("\\/") : QLatin1String("/"));
            continue;
        case '!':
            // "<!--" inside a script block switches the HTML tokenizer into a state in which the
            // block's own "</script>" may no longer end it.
            out.append(i > 0 && text[i - 1] == QLatin1Char('<') ? QLatin1String("\\!") : QLatin1String("!"));
            continue;
        default:
            break;
        }
        if (unit < 0x20 || unit == 0x7F || platform::windows1251Byte(unit) < 0)
            appendHexUnit(out, unit);
        else
            out.append(QChar(unit));
    }
    return out;
}

QString attributeValue(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out.append(QLatin1String("&amp;"));
            break;
        case '"':
            out.append(QLatin1String("&quot;"));
            break;
        default:
            out.append(c);
        }
    }
    return out;
}
