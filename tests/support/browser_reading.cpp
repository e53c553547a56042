// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "support/browser_reading.h"

#include "platform/code_page.h"

#include <optional>

namespace browser {
namespace {

// A numeric character reference of the C1 range reads as the windows-1252 character of that byte.
char32_t c1Replacement(char32_t value)
{
    // Indexed by the value less 0x80, so the caller must have checked the range 0x80 to 0x9F. For
    // example, 0x96 takes entry 22, U+2013. Five entries hold their own value, as 0x81 does.
    static const char16_t table[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    return table[value - 0x80];
}

// QChar holds one UTF-16 unit, so a value above U+FFFF goes in as a surrogate pair: U+1F600
// becomes D83D DE00.
void appendCodePoint(QString &out, char32_t value)
{
    if (value > 0xFFFF) {
        out.append(QChar::highSurrogate(value));
        out.append(QChar::lowSurrogate(value));
    } else {
        out.append(QChar(char16_t(value)));
    }
}

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// The character must have passed isHexDigit, since whatever is not 0-9 or a-f is taken as A-F.
// Decimal digits of character references come through here as well.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return u - 'A' + 10;
}

bool isAsciiAlpha(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Decodes the reference at source[i] == '&'; moves i past it. Only what a page of ours holds is known.
std::optional<QString> reference(QStringView source, qsizetype &i)
{
    // Each name carries its semicolon and is matched with its case, so "&amp" without one or
    // "&AMP;" counts as no reference.
    static const struct
    {
        const char *name;
        char16_t value;
    } named[] = {{"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
    const QStringView rest = source.mid(i + 1);
    for (const auto &entry : named) {
        if (rest.startsWith(QLatin1String(entry.name))) {
            i += 1 + qsizetype(qstrlen(entry.name));
            return QString(QChar(entry.value));
        }
    }
    if (!rest.startsWith(QLatin1Char('#')))
        return std::nullopt;
    qsizetype j = 1;
    const bool hex = j < rest.size() && (rest[j] == QLatin1Char('x') || rest[j] == QLatin1Char('X'));
    if (hex)
        ++j;
    const qsizetype digitsStart = j;
    char32_t value = 0;
    bool tooLarge = false;
    // QChar::isDigit also accepts the digits of other scripts, which hexValue cannot convert,
    // hence the ASCII limit on the decimal side.
    while (j < rest.size() && (hex ? isHexDigit(rest[j]) : rest[j].isDigit() && rest[j].unicode() < 0x80)) {
        value = value * (hex ? 16 : 10) + char32_t(hexValue(rest[j]));
        // Holding the value at 0x110000 keeps a long run of digits from wrapping round to a valid
        // code point: the next step gives at most 0x110000F, which fits 32 bits and is caught here
        // again.
        if (value > 0x10FFFF) {
            tooLarge = true;
            value = 0x110000;
        }
        ++j;
    }
    // Without a digit or the closing semicolon there is no reference, and i stays where it was.
    if (j == digitsStart || j >= rest.size() || rest[j] != QLatin1Char(';'))
        return std::nullopt;
    // Counts the '&', the j characters from '#' to the last digit, and the ';'. For "&#65;" j is
    // 3, so i moves by 5.
    i += 1 + j + 1;
    // Zero, surrogates and values past U+10FFFF are no characters that a reference can give, so
    // they read as U+FFFD.
    if (value == 0 || tooLarge || (value >= 0xD800 && value <= 0xDFFF))
        value = 0xFFFD;
    else if (value >= 0x80 && value <= 0x9F)
        value = c1Replacement(value);
    QString out;
    appendCodePoint(out, value);
    return out;
}

// Stops at the first error, leaving in the text what was decoded before it, so callers must look
// at ok() before they use the text.
Reading decodeReferences(QStringView source, QChar forbidden, const char *forbiddenReason)
{
    Reading reading;
    reading.text.reserve(source.size());
    // No step in the loop header: a reference moves i by its own length, a plain character by one.
    for (qsizetype i = 0; i < source.size();) {
        const QChar c = source[i];
        // The check sees the raw source alone. What a reference decodes to goes straight into the
        // text, so "&lt;" gives a '<' without an error.
        if (c == forbidden) {
            reading.error = QString::fromLatin1(forbiddenReason);
            return reading;
        }
        if (c == QLatin1Char('&')) {
            const std::optional<QString> decoded = reference(source, i);
            if (!decoded) {
                reading.error = QStringLiteral("a bare '&' that starts no reference");
                return reading;
            }
            reading.text += *decoded;
            continue;
        }
        if (c.unicode() == 0) {
            // The tree builder drops NUL in text and gives U+FFFD in attributes; either way it is lost.
            reading.error = QStringLiteral("a raw NUL");
            return reading;
        }
        reading.text.append(c);
        ++i;
    }
    return reading;
}

bool isPathSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

} // namespace

QString decodeWindows1251(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // CR LF gives one line feed, because the LF after the CR is skipped, and a lone CR gives
        // one too.
        if (byte == '\r') {
            text.append(QLatin1Char('\n'));
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        // Browsers map the one byte that windows-1251 leaves free to U+0098.
        text.append(byte == 0x98 ? QChar(0x98) : QChar(platform::windows1251Char(byte)));
    }
    return text;
}

Reading htmlText(QStringView source)
{
    return decodeReferences(source, QLatin1Char('<'), "a raw '<' starts a tag");
}

Reading attributeValue(QStringView source)
{
    return decodeReferences(source, QLatin1Char('"'), "a raw '\"' ends the attribute value");
}

Reading linkedFile(QStringView link)
{
    Reading reading;
    // The URL parser strips leading and trailing C0 controls and spaces and drops every tab and line break.
    qsizetype begin = 0;
    qsizetype end = link.size();
    while (begin < end && link[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && link[end - 1].unicode() <= 0x20)
        --end;
    QString url;
    for (const QChar c : link.mid(begin, end - begin)) {
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            url.append(c);
    }
    // Each step so far can only remove characters, so a different length means that the name would
    // not come back whole: "a\tb" shrinks from 3 to 2.
    if (url.size() != link.size()) {
        reading.error = QStringLiteral("the URL parser strips spaces, controls, tabs or line breaks");
        return reading;
    }
    if (url.isEmpty()) {
        reading.error = QStringLiteral("an empty link reaches the page itself");
        return reading;
    }
    // A scheme starts with a letter and runs on through letters, digits, '+', '-' and '.' up to a
    // colon. So "a1:b.jpg" is refused here, while "1a:b.jpg" stays a relative name.
    if (isAsciiAlpha(url[0])) {
        qsizetype i = 1;
        while (i < url.size() &&
               (isAsciiAlpha(url[i]) || (url[i].unicode() < 0x80 && url[i].isDigit()) ||
                url[i] == QLatin1Char('+') || url[i] == QLatin1Char('-') || url[i] == QLatin1Char('.')))
            ++i;
        if (i < url.size() && url[i] == QLatin1Char(':')) {
            reading.error = QStringLiteral("read as an address with a scheme of its own");
            return reading;
        }
        // A Windows drive letter at the start of a relative file: URL replaces the folder of the page.
        if (url.size() >= 2 && (url[1] == QLatin1Char('|') || url[1] == QLatin1Char(':')) &&
            (url.size() == 2 || isPathSeparator(url[2]) || url[2] == QLatin1Char('?') ||
             url[2] == QLatin1Char('#'))) {
            // Reached by "C|" alone or before a separator, '?' or '#'; "C|a.jpg" is still a file
            // name.
            reading.error = QStringLiteral("read as a Windows drive letter");
            return reading;
        }
    }
    // Runs before percent-decoding, so an encoded "%23" passes as part of the name where a raw '#'
    // would start the fragment.
    for (const QChar c : url) {
        if (isPathSeparator(c)) {
            reading.error = QStringLiteral("a '/' or '\\' reaches into another folder");
            return reading;
        }
        if (c == QLatin1Char('?') || c == QLatin1Char('#')) {
            reading.error = QStringLiteral("a raw '?' or '#' cuts the path short");
            return reading;
        }
    }
    // The path is percent-encoded as UTF-8; the file name is what percent-decoding the path gives.
    QByteArray bytes;
    for (qsizetype i = 0; i < url.size(); ++i) {
        // A '%' without two hex digits after it stands for itself, so "50%.jpg" keeps its sign,
        // while "%41" gives the single byte 0x41.
        if (url[i] == QLatin1Char('%') && i + 2 < url.size() && isHexDigit(url[i + 1]) &&
            isHexDigit(url[i + 2])) {
            bytes.append(char(hexValue(url[i + 1]) * 16 + hexValue(url[i + 2])));
            i += 2;
            continue;
        }
        // Both halves are encoded together, because neither half alone can give the four UTF-8
        // bytes of the character.
        if (url[i].isHighSurrogate() && i + 1 < url.size() && url[i + 1].isLowSurrogate()) {
            bytes.append(url.mid(i, 2).toUtf8());
            ++i;
            continue;
        }
        bytes.append(QString(url[i]).toUtf8());
    }
    // Compared after decoding, so "%2e%2e" is caught like "..", as URL parsers treat the encoded
    // dots alike.
    if (bytes == "." || bytes == "..") {
        reading.error = QStringLiteral("a dot segment reaches the folder itself or its parent");
        return reading;
    }
    // The bytes are kept beside the text because fromUtf8 replaces invalid sequences, and two
    // different names could then read the same.
    reading.bytes = bytes;
    reading.text = QString::fromUtf8(bytes);
    return reading;
}

Reading scriptLiteral(QStringView source, QChar quote, bool inScriptBlock)
{
    Reading reading;
    // The HTML tokenizer sees the block before any script escape is decoded, so the raw source is
    // searched. "<\/script" passes and still decodes to "</script".
    if (inScriptBlock) {
        if (source.contains(QLatin1String("</script"), Qt::CaseInsensitive)) {
            reading.error = QStringLiteral("\"</script\" ends the script block");
            return reading;
        }
        if (source.contains(QLatin1String("<!--"))) {
            reading.error = QStringLiteral("\"<!--\" puts the tokenizer into its escaped script state");
            return reading;
        }
    }
    QString &out = reading.text;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        const char16_t u = c.unicode();
        if (c == quote) {
            reading.error = QStringLiteral("a raw quote ends the string literal");
            return reading;
        }
        if (u == '\n' || u == '\r') {
            reading.error = QStringLiteral("a raw line break inside a string literal");
            return reading;
        }
        if (u != '\\') {
            out.append(c);
            continue;
        }
        // Steps onto the character after the backslash, which the switch below decides on.
        if (++i >= source.size()) {
            reading.error = QStringLiteral("a lone '\\' at the end escapes the closing quote");
            return reading;
        }
        const char16_t e = source[i].unicode();
        switch (e) {
        case 'b':
            out.append(QChar(0x08));
            break;
        case 'f':
            out.append(QChar(0x0C));
            break;
        case 'n':
            out.append(QChar(0x0A));
            break;
        case 'r':
            out.append(QChar(0x0D));
            break;
        case 't':
            out.append(QChar(0x09));
            break;
        case 'v':
            out.append(QChar(0x0B));
            break;
        case 'x':
        case 'u': {
            const qsizetype digits = e == 'x' ? 2 : 4;
            // i stands on the 'x' or 'u', so the last digit is at i + digits and must lie inside
            // the source.
            if (i + digits >= source.size()) {
                reading.error = QStringLiteral("a short \\x or \\u escape");
                return reading;
            }
            char16_t value = 0;
            for (qsizetype k = 1; k <= digits; ++k) {
                if (!isHexDigit(source[i + k])) {
                    reading.error = QStringLiteral("a \\x or \\u escape without its hex digits");
                    return reading;
                }
                value = char16_t(value * 16 + hexValue(source[i + k]));
            }
            out.append(QChar(value));
            // Leaves i on the last digit; the loop's own step moves past it.
            i += digits;
            break;
        }
        case '\n':
        case '\r':
            reading.error = QStringLiteral("a line continuation");
            return reading;
        default:
            if (e >= '0' && e <= '9') {
                reading.error = QStringLiteral("a legacy octal or \\0 escape");
                return reading;
            }
            // Any other escaped character stands for itself, so "\\", "\/" and an escaped quote
            // lose just the backslash. The quote check is not met, since i has already moved onto
            // the character.
            out.append(source[i]);
        }
    }
    return reading;
}

QString visible(QStringView text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != '\\') {
            out.append(c);
        } else {
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

} // namespace browser
