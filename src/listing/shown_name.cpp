// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/shown_name.h"

#include "listing/utf8_name.h"

#include <QByteArray>

#include <algorithm>

namespace listing {

namespace {

// The length of the valid UTF-8 sequence that starts at bytes[at] and its code point, or 0 when the
// byte there starts none: a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF
// or cut short.
qsizetype sequenceAt(QByteArrayView bytes, qsizetype at, char32_t *codePoint)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    }
    qsizetype length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *codePoint = value;
    return length;
}

bool isControl(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// One byte inside $'…'.
void appendEscaped(QString &out, unsigned char byte)
{
    static const char letters[] = "abtnvfr";
    out += QLatin1Char('\\');
    if (byte >= '\a' && byte <= '\r') {
        out += QLatin1Char(letters[byte - '\a']);
        return;
    }
    out += QLatin1Char(char('0' + (byte >> 6)));
    out += QLatin1Char(char('0' + ((byte >> 3) & 7)));
    out += QLatin1Char(char('0' + (byte & 7)));
}

// Whether the bytes hold anything that is shown escaped.
bool needsQuotes(QByteArrayView bytes)
{
    char32_t codePoint = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = sequenceAt(bytes, at, &codePoint);
        if (length == 0 || isControl(codePoint))
            return true;
        at += length;
    }
    return false;
}

QString quoted(QByteArrayView bytes)
{
    QString out = QStringLiteral("'");
    bool escaping = false; // inside $'…'
    char32_t codePoint = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = sequenceAt(bytes, at, &codePoint);
        if (length == 0 || isControl(codePoint)) {
            if (!escaping)
                out += QLatin1String("'$'");
            escaping = true;
            for (qsizetype i = 0; i < qMax<qsizetype>(length, 1); ++i)
                appendEscaped(out, static_cast<unsigned char>(bytes[at + i]));
            at += qMax<qsizetype>(length, 1);
            continue;
        }
        if (codePoint == '\'') {
            // Out of the quotes, the quote itself escaped, and into plain quotes again.
            out += QLatin1String("'\\''");
        } else {
            if (escaping)
                out += QLatin1String("''");
            out += utf8Name(bytes.sliced(at, length));
        }
        escaping = false;
        at += length;
    }
    out += QLatin1Char('\'');
    return out;
}

// The text's UTF-8, where a lone surrogate (a Windows name may hold one) becomes the three bytes that
// would encode it, which are not UTF-8 and so are shown escaped.
QByteArray encodedKeepingSurrogates(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t value = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            value = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (value < 0x80) {
            bytes += char(value);
        } else if (value < 0x800) {
            bytes += char(0xC0 | (value >> 6));
            bytes += char(0x80 | (value & 0x3F));
        } else if (value < 0x10000) {
            bytes += char(0xE0 | (value >> 12));
            bytes += char(0x80 | ((value >> 6) & 0x3F));
            bytes += char(0x80 | (value & 0x3F));
        } else {
            bytes += char(0xF0 | (value >> 18));
            bytes += char(0x80 | ((value >> 12) & 0x3F));
            bytes += char(0x80 | ((value >> 6) & 0x3F));
            bytes += char(0x80 | (value & 0x3F));
        }
    }
    return bytes;
}

} // namespace

QString shownName(QByteArrayView bytes)
{
    return needsQuotes(bytes) ? quoted(bytes) : utf8Name(bytes);
}

QString shownName(QStringView text)
{
    const bool plain = std::none_of(text.begin(), text.end(),
                                    [](QChar c) { return isControl(c.unicode()) || c.isSurrogate(); });
    if (plain)
        return text.toString();
    const QByteArray bytes = encodedKeepingSurrogates(text);
    return needsQuotes(bytes) ? quoted(bytes) : text.toString();
}

} // namespace listing
