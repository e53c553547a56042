// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "app/console_output.h"

// Writes the text in the locale's encoding, adding no line end.
void printToConsole(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}
