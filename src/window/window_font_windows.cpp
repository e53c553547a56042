// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/window_font.h"

#include <QFontDatabase>
#include <QStringList>

QFont windowFont()
{
    // The classic dialog font, where it comes as an outline font. Windows itself has it only as a raster
    // font, which Qt draws in fixed sizes only (13 px for 8 pt, wider than the form's room for its
    // captions, and no larger on a high-resolution screen); then Tahoma, of the same room per letter,
    // and Segoe UI.
    const QString classic = QStringLiteral("MS Sans Serif");
    QStringList families{QStringLiteral("Tahoma"), QStringLiteral("Segoe UI")};
    if (QFontDatabase::isSmoothlyScalable(classic))
        families.prepend(classic);
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    // Letters at their designed widths, not widened to whole pixels by full hinting: the captions were
    // laid out for those widths.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}
