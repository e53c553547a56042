// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/written_by_orvanta.h"

#include "platform/atomic_page_file.h"
#include "platform/code_page.h"

#include <QByteArray>

#include <optional>

namespace {
// The generator line is the fourth of the head and comes before the user's title, so it lies well
// within this; a page edited by hand may have moved it a little.
constexpr qint64 headBytes = 8 * 1024;
} // namespace

QString generatorLineStart()
{
    return QStringLiteral("<meta name=\"GENERATOR\" content=\"Kelvane® Orvanta v");
}

bool writtenByOrvanta(QByteArrayView pageStart)
{
    QByteArray start;
    platform::appendWindows1251(generatorLineStart(), start);
    qsizetype from = 0;
    while (from < pageStart.size()) {
        qsizetype end = pageStart.indexOf('\n', from);
        if (end < 0)
            end = pageStart.size();
        const QByteArrayView line = pageStart.sliced(from, end - from).trimmed();
        if (line.startsWith(start) && line.endsWith("\">"))
            return true;
        from = end + 1;
    }
    return false;
}

bool writtenByOrvanta(const QString &path)
{
    const std::optional<QByteArray> start = platform::readFileStart(path, headBytes);
    return start && writtenByOrvanta(QByteArrayView(*start));
}
