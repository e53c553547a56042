// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/entry_names.h"
#include "page/page_options.h"
#include "page/page_text.h"
#include "page/page_writer.h"
#include "page/sections.h"

#include "build_config.h"

namespace {

// The names of a large folder lie scattered over the heap; asking for a name a few entries ahead
// lets its text arrive while the current line is written.
constexpr qsizetype prefetchDistance = 8;

void prefetchName(const EntryNames &entries, qsizetype index)
{
#if defined(__GNUC__) || defined(__clang__)
    if (index < entries.size())
        __builtin_prefetch(entries.at(index).utf16());
#else
    Q_UNUSED(entries);
    Q_UNUSED(index);
#endif
}

} // namespace

void writeFileEntries(PageWriter &writer, const PageOptions &options, const EntryNames &entries)
{
    const QString rule = QStringLiteral("<hr width=\"98%\" color=\"#") + options.textColorHex +
                         QStringLiteral("\" size=\"1\">");
    writer.writeLine(rule);

    const QString width = attributeValue(options.imageWidth);
    const QString height = attributeValue(options.imageHeight);
    // A large folder must not cost a few texts per file: most names are written as they stand, the
    // escaped forms of the others go into two reused buffers, and each line goes to the writer piece
    // by piece.
    QString target;
    QString shown;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QStringView entry = entries.at(i);
        prefetchName(entries, i + prefetchDistance);
        QStringView link = entry;
        QStringView text = entry;
        if (!isPlainName(entry)) {
            target.truncate(0);
            appendUrlAttribute(target, entry);
            shown.truncate(0);
            appendHtmlEscaped(shown, entry);
            link = target;
            text = shown;
        }
        if (options.namesAsLinks) {
            writer.appendAscii(QLatin1String("<p align=\"center\"><a href=\""));
            writer.append(link);
            writer.appendAscii(QLatin1String("\">"));
            writer.append(text);
            writer.appendAscii(QLatin1String("</a>"));
        } else if (options.customImageSize) {
            writer.appendAscii(QLatin1String("<p align=\"center\"><a href=\""));
            writer.append(link);
            writer.appendAscii(QLatin1String("\"><img border=\"0\" src=\""));
            writer.append(link);
            writer.appendAscii(QLatin1String("\" width=\""));
            writer.append(width);
            writer.appendAscii(QLatin1String("\" height=\""));
            writer.append(height);
            writer.appendAscii(QLatin1String("\" alt=\""));
            writer.append(text);
            writer.appendAscii(QLatin1String("\"></a></p>"));
        } else {
            writer.appendAscii(QLatin1String("<p align=\"center\"><img border=\"0\" src=\""));
            writer.append(link);
            writer.appendAscii(QLatin1String("\" alt=\""));
            writer.append(text);
            writer.appendAscii(QLatin1String("\"></p>"));
        }
        writer.endLine();
    }

    writer.writeLine(QStringLiteral("</p>"));
    writer.writeLine(rule);
    writer.writeLine(
        QStringLiteral("<p align=\"center\"><font size=\"1\">Создано с помощью программы<br></font>"
                       "<a href=\"") +
        QString::fromUtf8(build::creditLinkAddress) +
        QStringLiteral("\" target=\"_blank\"><font size=\"1\">&quot;Orvanta&quot;</a></font></p>"));
    writer.writeLine(QStringLiteral("</body>"));
    writer.writeLine(QStringLiteral("</html>"));
}
