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

void appendPercentByte(QString &out, char16_t unit)
{
    static const char digits[] = "0123456789ABCDEF";
    out.append(QLatin1Char('%'));
    out.append(QLatin1Char(digits[(unit >> 4) & 0xF]));
    out.append(QLatin1Char(digits[unit & 0xF]));
}

} // namespace

QString htmlEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out.append(QLatin1String("&amp;"));
            break;
        case '<':
            out.append(QLatin1String("&lt;"));
            break;
        case '>':
            out.append(QLatin1String("&gt;"));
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

QString urlAttribute(QStringView fileName)
{
    // A browser drops spaces at either end of a link and every tab and line break in it, reads "\\" as
    // "/" and a ":" in the first part as the end of a scheme ("javascript:x.jpg"); these are
    // percent-encoded so that the link still names the file.
    qsizetype first = 0;
    qsizetype last = fileName.size();
    while (first < last && fileName[first] == QLatin1Char(' '))
        ++first;
    while (last > first && fileName[last - 1] == QLatin1Char(' '))
        --last;

    QString out;
    out.reserve(fileName.size());
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        const char16_t unit = fileName[i].unicode();
        switch (unit) {
        case '%':
            out.append(QLatin1String("%25"));
            continue;
        case '#':
            out.append(QLatin1String("%23"));
            continue;
        case '?':
            out.append(QLatin1String("%3F"));
            continue;
        case '\\':
            out.append(QLatin1String("%5C"));
            continue;
        case ':':
            out.append(QLatin1String("%3A"));
            continue;
        case '&':
            out.append(QLatin1String("&amp;"));
            continue;
        case '<':
            out.append(QLatin1String("&lt;"));
            continue;
        case '>':
            out.append(QLatin1String("&gt;"));
            continue;
        case '"':
            out.append(QLatin1String("&quot;"));
            continue;
        default:
            break;
        }
        if (unit < 0x20 || unit == 0x7F || (unit == ' ' && (i < first || i >= last)))
            appendPercentByte(out, unit);
        else
            out.append(QChar(unit));
    }
    return out;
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
            // "<!--" followed by "<script" keeps the block's own end tag from ending it.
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
