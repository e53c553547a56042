// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// A modal colour dialog. Colour values are 24-bit numbers with red in the low byte, green in the middle
// byte and blue in the high byte.
class ColourDialog
{
public:
    virtual ~ColourDialog() = default;

    // Shows the dialog open on the initial colour; returns the chosen colour, or the initial one after a
    // cancel.
    virtual quint32 chooseColour(const QString &title, quint32 initial) = 0;
};

} // namespace platform
