// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform {

// The windows-1251 byte for a UTF-16 code unit, or -1 when the code page has no such character.
int windows1251Byte(char16_t unit);

// The character that a windows-1251 byte stands for; the one unassigned byte 0x98 gives U+FFFD.
char16_t windows1251Char(unsigned char byte);

// Appends the text in windows-1251; every character the code page lacks is appended as the numeric
// character reference "&#N;" with N its decimal Unicode code point, so no text is lost in a page.
void appendWindows1251(QStringView text, QByteArray &out);

// Decodes windows-1251 bytes; the inverse of appendWindows1251 for text that the code page holds.
QString fromWindows1251(QByteArrayView bytes);

} // namespace platform
