// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/entry_names.h"
#include "page/page_options.h"
#include "page/page_text.h"
#include "page/page_writer.h"
#include "page/sections.h"

#include "build_config.h"

namespace {

// The names are taken from the entries this many at a time.
constexpr qsizetype namesAtOnce = 256;

// The ASCII characters that a name may hold and still be written as it stands (see isPlainName).
constexpr bool plainCharacter(char16_t unit)
{
    return unit >= 0x20 && unit < 0x7F && !mayBeReplacedInName(unit);
}

// Whether the name is plain and plain ASCII, so that it goes into the page byte for byte as its link and
// its text alike; its bytes in out then. Most names of a large folder are.
bool plainAscii(QStringView name, QByteArray &out)
{
    const qsizetype size = name.size();
    if (size > 0 && (name.front() == u' ' || name.back() == u' '))
        return false;
    out.resize(size);
    char *bytes = out.data();
    const char16_t *units = name.utf16();
    for (qsizetype i = 0; i < size; ++i) {
        if (!plainCharacter(units[i]))
            return false;
        bytes[i] = char(units[i]);
    }
    return true;
}

} // namespace

void writeFileEntries(PageWriter &writer, const PageOptions &options, const EntryNames &entries)
{
    const QString rule = QStringLiteral("<hr width=\"98%\" color=\"#") + options.textColorHex +
                         QStringLiteral("\" size=\"1\">");
    writer.writeLine(rule);

    const QString width = attributeValue(options.imageWidth);
    const QString height = attributeValue(options.imageHeight);
    // A large folder must not cost a few texts per file: most names go into the page byte for byte, the
    // escaped forms of the others go into two reused buffers, and each line goes to the writer piece
    // by piece.
    QString target;
    QString shown;
    QByteArray ascii;
    QStringView names[namesAtOnce];
    const qsizetype count = entries.size();
    for (qsizetype first = 0; first < count; first += namesAtOnce) {
        const qsizetype taken = qMin(namesAtOnce, count - first);
        entries.views(first, taken, names);
        for (qsizetype i = 0; i < taken; ++i) {
            const QStringView entry = names[i];
            const bool asItStands = plainAscii(entry, ascii);
            const bool plain = asItStands || isPlainName(entry);
            if (!plain) {
                target.truncate(0);
                appendUrlAttribute(target, entry);
                shown.truncate(0);
                appendHtmlEscaped(shown, entry);
            }
            const auto put = [&](const QString &escaped) {
                if (asItStands)
                    writer.appendAscii(QLatin1String(ascii));
                else
                    writer.append(plain ? entry : QStringView(escaped));
            };
            const auto link = [&] { put(target); };
            const auto text = [&] { put(shown); };
            if (options.namesAsLinks) {
                writer.appendAscii(QLatin1String("<p align=\"center\"><a href=\""));
                link();
                writer.appendAscii(QLatin1String("\">"));
                text();
                writer.appendAscii(QLatin1String("</a>"));
            } else if (options.customImageSize) {
                writer.appendAscii(QLatin1String("<p align=\"center\"><a href=\""));
                link();
                writer.appendAscii(QLatin1String("\"><img border=\"0\" src=\""));
                link();
                writer.appendAscii(QLatin1String("\" width=\""));
                writer.append(width);
                writer.appendAscii(QLatin1String("\" height=\""));
                writer.append(height);
                writer.appendAscii(QLatin1String("\" alt=\""));
                text();
                writer.appendAscii(QLatin1String("\"></a></p>"));
            } else {
                writer.appendAscii(QLatin1String("<p align=\"center\"><img border=\"0\" src=\""));
                link();
                writer.appendAscii(QLatin1String("\" alt=\""));
                text();
                writer.appendAscii(QLatin1String("\"></p>"));
            }
            writer.endLine();
        }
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
