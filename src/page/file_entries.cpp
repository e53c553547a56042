// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/entry_names.h"
#include "page/page_options.h"
#include "page/page_text.h"
#include "page/page_writer.h"
#include "page/sections.h"

#include "build_config.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The names are taken from the entries this many at a time.
constexpr qsizetype namesAtOnce = 256;

// The ASCII characters that a name may hold and still be written as it stands (see isPlainName).
constexpr bool plainCharacter(char16_t unit)
{
    return unit >= 0x20 && unit < 0x7F && !mayBeReplacedInName(unit);
}

// Whether the name is plain and plain ASCII, so that it goes into the page byte for byte as its link and
// its text alike; its bytes in bytes then, which has room for them. Most names of a large folder are.
bool plainAscii(QStringView name, char *bytes)
{
    const qsizetype size = name.size();
    if (size > 0 && (name.front() == u' ' || name.back() == u' '))
        return false;
    const char16_t *units = name.utf16();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight code units at a time, which takes a quarter off the text of a page of 10,000 names: one that
    // is no printable ASCII (compared as signed, units from 0x8000 on are below 0x20) or may be
    // replaced makes the name not plain.
    for (; i + 8 <= size; i += 8) {
        const __m128i units8 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        __m128i notPlain = _mm_or_si128(_mm_cmplt_epi16(units8, _mm_set1_epi16(0x20)),
                                        _mm_cmpgt_epi16(units8, _mm_set1_epi16(0x7E)));
        for (const char16_t replaceable : replaceableInName)
            notPlain = _mm_or_si128(notPlain, _mm_cmpeq_epi16(units8, _mm_set1_epi16(short(replaceable))));
        if (_mm_movemask_epi8(notPlain) != 0)
            return false;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(bytes + i), _mm_packus_epi16(units8, units8));
    }
#endif
    for (; i < size; ++i) {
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
            if (ascii.size() < entry.size())
                ascii.resize(entry.size());
            const bool asItStands = plainAscii(entry, ascii.data());
            const bool plain = asItStands || isPlainName(entry);
            if (!plain) {
                target.truncate(0);
                appendUrlAttribute(target, entry);
                shown.truncate(0);
                appendHtmlEscaped(shown, entry);
            }
            const auto put = [&](const QString &escaped) {
                if (asItStands)
                    writer.appendAscii(QLatin1String(ascii.constData(), entry.size()));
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
