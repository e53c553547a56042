// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/written_by_orvanta.h"

#include "page/page_writer.h"
#include "page/sections.h"
#include "platform/code_page.h"
#include "platform/file_kind.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <functional>
#include <optional>

namespace {
// The generator line is the fourth of the head and comes before the user's title, so it lies well
// within this; a page edited by hand may have moved it a little.
constexpr qint64 headBytes = 8 * 1024;
// What the writer makes of the lines that put writes.
QByteArray written(const std::function<void(PageWriter &)> &put)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PageWriter writer(buffer);
    put(writer);
    writer.flush();
    return bytes;
}

bool isVersion(QByteArrayView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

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

bool startsWithPageHead(QByteArrayView start)
{
    static const QByteArray before = written([](PageWriter &writer) {
        writeHeadStart(writer);
        writer.append(generatorLineStart());
    });
    static const QByteArray after = written([](PageWriter &writer) {
        writer.appendAscii(QLatin1String("\">"));
        writer.endLine();
    });
    if (!start.startsWith(before))
        return false;
    const QByteArrayView rest = start.sliced(before.size());
    const qsizetype end = rest.indexOf(after);
    return end >= 0 && isVersion(rest.first(end));
}
