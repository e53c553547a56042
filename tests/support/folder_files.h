// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/document.h"
#include "page/page_options.h"
#include "page/page_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// Makes a small file of each name in the folder, so a run finds the files it is given as marked.
inline bool createFiles(const QString &folder, const QStringList &names, const QByteArray &bytes = "x")
{
    for (const QString &name : names) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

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
