// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/window_font.h"

#include <QStringList>

// Asks for 11 pixels, which is 8.25 pt at 96 dpi (8.25 × 96 / 72 = 11).
QFont windowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
