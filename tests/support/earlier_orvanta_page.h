// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/document.h"
#include "page/page_options.h"
#include "page/page_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

// A page as an earlier run wrote it (so a run replaces it without asking), with its own title and,
// when asked, some padding after it to make it larger than a new page.
inline QByteArray earlierOrvantaPage(qsizetype padding = 0)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PageOptions options;
    options.pageTitle = QStringLiteral("Прежняя страница");
    {
        PageWriter writer(buffer);
        writeDocument(writer, options, QString());
    }
    return bytes + QByteArray(padding, 'x');
}
