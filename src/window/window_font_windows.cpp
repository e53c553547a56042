// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/window_font.h"

#include <QStringList>

QFont windowFont()
{
    QFont font;
    // The classic dialog font; Tahoma and Segoe UI, with the same room per letter, where it is missing.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"), QStringLiteral("Segoe UI")});
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
