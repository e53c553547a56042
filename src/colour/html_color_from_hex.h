// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

// Turns the hexadecimal text of a colour value (blue, green, red from the high byte down, upper-case
// digits, no leading zeros) into the six-digit HTML code RRGGBB for mode "normal", or into one two-digit
// channel for "red", "green" or "blue"; the mode is compared without regard to case. Any other mode,
// and a text of seven or more characters, give the empty text.
QString HtmlColorFromHex(const QString &hexText, const QString &mode);
