// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The colour code conversion: any hex text and mode give a result; the six-digit code is always the
// hex text's blue, green and red channels in HTML order, and the exact RRGGBB code of a colour value.
#include "colour/html_color_from_hex.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char *what, const QString &hexText, const QString &mode, const QString &result)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s\n  hex text: \"%s\"\n  mode:     \"%s\"\n  result:   \"%s\"\n", what,
                 qPrintable(hexText), qPrintable(mode), qPrintable(result));
    std::abort();
}

// The value a hex text stands for when it is one that the window writes: upper-case digits without
// leading zeros, or -1.
long colourValue(const QString &hexText)
{
    if (hexText.isEmpty() || hexText.size() > 6 || (hexText.size() > 1 && hexText[0] == QLatin1Char('0')))
        return -1;
    long value = 0;
    for (const QChar c : hexText) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            value = value * 16 + (u - '0');
        else if (u >= 'A' && u <= 'F')
            value = value * 16 + (u - 'A' + 10);
        else
            return -1;
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = input.indexOf(QLatin1Char('\n'));
    const QString hexText = newline < 0 ? input : input.left(newline);
    const QString mode = newline < 0 ? QStringLiteral("NORMAL") : input.mid(newline + 1);

    const QString result = HtmlColorFromHex(hexText, mode);
    const QString normal = HtmlColorFromHex(hexText, QStringLiteral("normal"));
    const QString red = HtmlColorFromHex(hexText, QStringLiteral("red"));
    const QString green = HtmlColorFromHex(hexText, QStringLiteral("green"));
    const QString blue = HtmlColorFromHex(hexText, QStringLiteral("blue"));

    const QString word = mode.toLower();
    const QString expected = word == QLatin1String("normal")  ? normal
                             : word == QLatin1String("red")   ? red
                             : word == QLatin1String("green") ? green
                             : word == QLatin1String("blue")  ? blue
                                                              : QString();
    // toLower folds some non-ASCII letters onto ASCII ones (the Kelvin sign), which a mode word never holds.
    bool asciiMode = true;
    for (const QChar c : mode)
        asciiMode = asciiMode && c.unicode() < 0x80;
    if (asciiMode)
        require(result == expected, "the mode picks the wrong part", hexText, mode, result);
    require(normal == red + green + blue, "the code is not red, green and blue joined", hexText, mode,
            normal);

    if (hexText.size() >= 7) {
        require(normal.isEmpty() && red.isEmpty() && green.isEmpty() && blue.isEmpty(),
                "an over-long hex text gives a non-empty result", hexText, mode, normal);
        return 0;
    }
    const QString padded = QString(6 - hexText.size(), QLatin1Char('0')) + hexText;
    require(normal == padded.mid(4, 2) + padded.mid(2, 2) + padded.mid(0, 2),
            "the code is not the hex text's channels in HTML order", hexText, mode, normal);

    const long value = colourValue(hexText);
    if (value >= 0) {
        const QString exact = QStringLiteral("%1%2%3")
                                  .arg(value & 0xFF, 2, 16, QLatin1Char('0'))
                                  .arg((value >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                                  .arg((value >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
                                  .toUpper();
        require(normal == exact, "the code is not the colour value's exact RRGGBB code", hexText, mode,
                normal);
    }
    return 0;
}
