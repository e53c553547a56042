// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/code_page.h"

#include <QByteArray>
#include <QString>

// The text in windows-1251 as the page writer puts it out, characters the code page lacks as references.
inline QByteArray windows1251(const QString &text)
{
    QByteArray bytes;
    platform::appendWindows1251(text, bytes);
    return bytes;
}
