// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

// The bytes of one line of text as the page's writer puts it: windows-1251, what the code page lacks
// as character references, then CR LF.
inline QByteArray writtenLine(const QString &text)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PageWriter writer(buffer);
    writer.writeLine(text);
    writer.flush();
    return buffer.data();
}
