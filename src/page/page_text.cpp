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
    QString out;
    out.reserve(fileName.size());
    for (const QChar c : fileName) {
        switch (c.unicode()) {
        case '%':
            out.append(QLatin1String("%25"));
            break;
        case '#':
            out.append(QLatin1String("%23"));
            break;
        case '?':
            out.append(QLatin1String("%3F"));
            break;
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
