// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/document.h"
#include "page/page_options.h"
#include "page/page_writer.h"
#include "support/program_version.h"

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

// The same page as the Orvanta of another version wrote it: the version on its generator line replaced.
// A page without this build's generator line ends the test, which would check nothing sound on it.
inline QByteArray asWrittenByVersion(QByteArray page, const QByteArray &version)
{
    const QByteArray ours = thisVersionMark() + "\">";
    if (!page.contains(ours))
        qFatal("the page has no generator line of this build's version");
    const QByteArray theirs = "Orvanta v" + version + "\">";
    return page.replace(ours, theirs);
}
