// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/gui/qt_colour_dialog.h"

#include <QColorDialog>

namespace platform {

quint32 QtColourDialog::chooseColour(const QString &title, quint32 initial)
{
    // Red is the lowest byte: 0xFF8000 gives red 0, green 128, blue 255. The top eight bits are
    // ignored.
    const QColor start(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF));
    const QColor chosen = QColorDialog::getColor(start, parent(), title);
    // A cancelled dialog gives an invalid colour.
    if (!chosen.isValid())
        return initial;
    return quint32(chosen.red()) | (quint32(chosen.green()) << 8) | (quint32(chosen.blue()) << 16);
}

} // namespace platform
