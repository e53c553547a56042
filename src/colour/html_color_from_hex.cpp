// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "colour/html_color_from_hex.h"

// Splits the text into channels by its length alone, counting pairs from the right: the last pair
// is red, the one before it green, the first blue. A lone leading digit gets a 0 before it, and
// channels the text does not reach become 00. The digits themselves are not checked; the mode then
// picks what is returned.
QString HtmlColorFromHex(const QString &hexText, const QString &mode)
{
    const QString zero = QStringLiteral("00");
    QString red;
    QString green;
    QString blue;
    switch (hexText.size()) {
    case 0:
        red = green = blue = zero;
        break;
    case 1:
        // A lone digit is the red channel of a colour with green and blue 0.
        red = QLatin1Char('0') + hexText;
        green = blue = zero;
        break;
    case 2:
        red = hexText;
        green = blue = zero;
        break;
    case 3:
        // "1FF" gives red FF and green 01, so FF0100 in normal mode.
        red = hexText.mid(1, 2);
        green = QLatin1Char('0') + hexText.mid(0, 1);
        blue = zero;
        break;
    case 4:
        red = hexText.mid(2, 2);
        green = hexText.mid(0, 2);
        blue = zero;
        break;
    case 5:
        // "12345" gives red 45, green 23 and blue 01.
        red = hexText.mid(3, 2);
        green = hexText.mid(1, 2);
        blue = QLatin1Char('0') + hexText.mid(0, 1);
        break;
    case 6:
        red = hexText.mid(4, 2);
        green = hexText.mid(2, 2);
        blue = hexText.mid(0, 2);
        break;
    default:
        break;
    }

    if (mode.compare(QLatin1String("normal"), Qt::CaseInsensitive) == 0)
        return red + green + blue;
    if (mode.compare(QLatin1String("red"), Qt::CaseInsensitive) == 0)
        return red;
    if (mode.compare(QLatin1String("green"), Qt::CaseInsensitive) == 0)
        return green;
    if (mode.compare(QLatin1String("blue"), Qt::CaseInsensitive) == 0)
        return blue;
    return QString();
}
