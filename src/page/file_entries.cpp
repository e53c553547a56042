// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/entry_names.h"
#include "page/page_options.h"
#include "page/page_text.h"
#include "page/page_writer.h"
#include "page/sections.h"

#include "build_config.h"

#include <array>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The names are taken from the entries this many at a time.
constexpr qsizetype namesAtOnce = 256;

// The ASCII characters that a name may hold and still be written as it stands (see isPlainName).
constexpr std::array<bool, 0x80> plainCharacters = [] {
    std::array<bool, 0x80> plain{};
    for (char16_t unit = 0x20; unit < 0x7F; ++unit)
        plain[unit] = !mayBeReplacedInName(unit);
    return plain;
}();

constexpr bool plainCharacter(char16_t unit)
{
    return unit < 0x80 && plainCharacters[unit];
}

// Whether the name is plain and plain ASCII, so that it goes into the page byte for byte as its link and
// its text alike; its bytes in bytes then, which has room for them. Most names of a large folder are.
bool plainAscii(QStringView name, char *bytes)
{
    const qsizetype size = name.size();
    if (size > 0 && (name.front() == u' ' || name.back() == u' '))
        return false;
    const char16_t *units = name.utf16();
#if defined(__SSE2__)
    // Eight code units at a time, which takes a quarter off the text of a page of 10,000 names: one that
    // is no printable ASCII (compared as signed, units from 0x8000 on are below 0x20) or may be
    // replaced makes the name not plain.
    const auto plainEight = [units, bytes](qsizetype at) {
        const __m128i units8 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + at));
        __m128i notPlain = _mm_or_si128(_mm_cmplt_epi16(units8, _mm_set1_epi16(0x20)),
                                        _mm_cmpgt_epi16(units8, _mm_set1_epi16(0x7E)));
        for (const char16_t replaceable : replaceableInName)
            notPlain = _mm_or_si128(notPlain, _mm_cmpeq_epi16(units8, _mm_set1_epi16(short(replaceable))));
        if (_mm_movemask_epi8(notPlain) != 0)
            return false;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(bytes + at), _mm_packus_epi16(units8, units8));
        return true;
    };
    if (size >= 8) {
        qsizetype i = 0;
        for (; i + 8 <= size; i += 8) {
            if (!plainEight(i))
                return false;
        }
        // The rest as part of the name's last eight, some of which are looked at again.
        return i == size || plainEight(size - 8);
    }
#endif
    for (qsizetype i = 0; i < size; ++i) {
        if (!plainCharacter(units[i]))
            return false;
        bytes[i] = char(units[i]);
    }
    return true;
}

// Where an entry's line holds the file's name: as the address of a link or a picture, or as text.
struct Link
{
};
struct Text
{
};

template <typename Piece> constexpr bool isName = std::is_same_v<Piece, Link> || std::is_same_v<Piece, Text>;

// The other pieces of a line are literals, whose lengths the compiler knows, and bytes already in the
// page's code page.
template <std::size_t N> constexpr qsizetype lengthOf(const char (&)[N], qsizetype)
{
    return N - 1;
}
qsizetype lengthOf(const QByteArray &bytes, qsizetype)
{
    return bytes.size();
}
template <typename Name, std::enable_if_t<isName<Name>, int> = 0>
constexpr qsizetype lengthOf(Name, qsizetype nameSize)
{
    return nameSize;
}

// A piece of a line of a plain ASCII name, copied in place; name holds the name's bytes already, in
// the line's place of its first Link or Text.
template <std::size_t N> char *copyInPlace(char *out, const char (&piece)[N], const char *, qsizetype)
{
    std::memcpy(out, piece, N - 1);
    return out + N - 1;
}
char *copyInPlace(char *out, const QByteArray &bytes, const char *, qsizetype)
{
    std::memcpy(out, bytes.constData(), size_t(bytes.size()));
    return out + bytes.size();
}
template <typename Name, std::enable_if_t<isName<Name>, int> = 0>
char *copyInPlace(char *out, Name, const char *name, qsizetype nameSize)
{
    if (out != name)
        std::memcpy(out, name, size_t(nameSize));
    return out + nameSize;
}

// The forms of a name that is not plain ASCII, in buffers reused from name to name.
struct NameForms
{
    QString link;
    QString text;
};

template <std::size_t N> void append(PageWriter &writer, const char (&piece)[N], QStringView, QStringView)
{
    writer.appendAscii(QLatin1String(piece, N - 1));
}
void append(PageWriter &writer, const QByteArray &bytes, QStringView, QStringView)
{
    writer.appendEncoded(bytes);
}
void append(PageWriter &writer, Link, QStringView link, QStringView)
{
    writer.append(link);
}
void append(PageWriter &writer, Text, QStringView, QStringView text)
{
    writer.append(text);
}

// One entry's line: the pieces in turn, the name wherever a Link or Text stands, then the line's end.
// A plain ASCII name, as most names of a large folder are, goes with the whole line straight into the
// writer's buffer, where the pieces around it are copied at lengths known when compiled: that takes a
// fifth to a third off the text of a page of 10,000 names. The others are written piece by piece.
template <typename... Pieces>
void writeEntryLine(PageWriter &writer, QStringView name, NameForms &forms, const Pieces &...pieces)
{
    constexpr qsizetype lineEndSize = sizeof(PageWriter::lineEnd) - 1;
    const qsizetype nameSize = name.size();
    const qsizetype size = (lengthOf(pieces, nameSize) + ...) + lineEndSize;
    char *const line = writer.room(size);
    qsizetype nameAt = 0;
    bool nameSeen = false;
    ((nameSeen = nameSeen || isName<Pieces>, nameAt += nameSeen ? 0 : lengthOf(pieces, nameSize)), ...);
    if (plainAscii(name, line + nameAt)) {
        char *out = line;
        ((out = copyInPlace(out, pieces, line + nameAt, nameSize)), ...);
        std::memcpy(out, PageWriter::lineEnd, lineEndSize);
        writer.wrote(size);
        return;
    }
    QStringView link = name;
    QStringView text = name;
    if (!isPlainName(name)) {
        forms.link.truncate(0);
        appendUrlAttribute(forms.link, name);
        forms.text.truncate(0);
        appendHtmlEscaped(forms.text, name);
        link = forms.link;
        text = forms.text;
    }
    (append(writer, pieces, link, text), ...);
    writer.endLine();
}

} // namespace

void writeFileEntries(PageWriter &writer, const PageOptions &options, const EntryNames &entries)
{
    const QString rule = QStringLiteral("<hr width=\"98%\" color=\"#") + options.textColorHex +
                         QStringLiteral("\" size=\"1\">");
    writer.writeLine(rule);

    const QByteArray width = PageWriter::encoded(attributeValue(options.imageWidth));
    const QByteArray height = PageWriter::encoded(attributeValue(options.imageHeight));
    NameForms forms;
    // A large folder must not cost a few texts per file: the names are taken many at a time, as views.
    const auto eachEntry = [&entries](const auto &writeLine) {
        QStringView names[namesAtOnce];
        const qsizetype count = entries.size();
        for (qsizetype first = 0; first < count; first += namesAtOnce) {
            const qsizetype taken = qMin(namesAtOnce, count - first);
            entries.views(first, taken, names);
            for (qsizetype i = 0; i < taken; ++i)
                writeLine(names[i]);
        }
    };
    if (options.namesAsLinks) {
        eachEntry([&](QStringView name) {
            writeEntryLine(writer, name, forms, "<p align=\"center\"><a href=\"", Link(), "\">", Text(),
                           "</a>");
        });
    } else if (options.customImageSize) {
        eachEntry([&](QStringView name) {
            writeEntryLine(writer, name, forms, "<p align=\"center\"><a href=\"", Link(),
                           "\"><img border=\"0\" src=\"", Link(), "\" width=\"", width, "\" height=\"",
                           height, "\" alt=\"", Text(), "\"></a></p>");
        });
    } else {
        eachEntry([&](QStringView name) {
            writeEntryLine(writer, name, forms, "<p align=\"center\"><img border=\"0\" src=\"", Link(),
                           "\" alt=\"", Text(), "\"></p>");
        });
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
