// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/code_page.h"

#include <array>

namespace platform {
namespace {

// The characters of windows-1251 bytes 0x80 to 0xFF, eight bytes a row; 0x98 is unassigned.
// clang-format off
constexpr std::array<char16_t, 128> upperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// clang-format on

// Every character of the upper half lies below U+2200, so one small reverse table covers them all.
constexpr char16_t reverseLimit = 0x2200;

// Inverts upperHalf at compile time, so finding a character's byte takes one array access. An
// entry of 0 means that the character has no byte here; this is unambiguous, since the stored
// bytes start at 0x80.
struct ReverseTable
{
    std::array<unsigned char, reverseLimit> bytes{};
    constexpr ReverseTable()
    {
        for (int i = 0; i < 128; ++i) {
            // U+0410 stands at index 0x40, so its entry becomes 0xC0. The test skips the U+FFFD
            // that fills the slot of 0x98: as an index it would lie beyond the array.
            if (upperHalf[i] < reverseLimit)
                bytes[upperHalf[i]] = static_cast<unsigned char>(0x80 + i);
        }
    }
};

constexpr ReverseTable reverseTable;

// The division yields the lowest digit first, so the digits are gathered and then appended
// backwards: U+4E2D is 20013 and becomes "&#20013;".
void appendReference(char32_t codePoint, QByteArray &out)
{
    char digits[16];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + codePoint % 10);
        codePoint /= 10;
    } while (codePoint != 0);
    out.append("&#", 2);
    while (n > 0)
        out.append(digits[--n]);
    out.append(';');
}

} // namespace

int windows1251Byte(char16_t unit)
{
    if (unit < 0x80)
        return unit;
    // The limit is tested first because it keeps the index inside the table.
    if (unit < reverseLimit && reverseTable.bytes[unit] != 0)
        return reverseTable.bytes[unit];
    return -1;
}

// Byte 0xC0 reads index 0x40 and gives U+0410. The U+FFFD given for 0x98 does not turn back into a
// byte in windows1251Byte.
char16_t windows1251Char(unsigned char byte)
{
    return byte < 0x80 ? char16_t(byte) : upperHalf[byte - 0x80];
}

void appendWindows1251(QStringView text, QByteArray &out)
{
    const qsizetype size = text.size();
    const char16_t *units = text.utf16();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        const int byte = windows1251Byte(unit);
        // Zero counts as a byte too: it is what U+0000 gives.
        if (byte >= 0) {
            out.append(static_cast<char>(byte));
            continue;
        }
        char32_t codePoint = unit;
        // A surrogate pair makes one reference, not two: D83D DE00 becomes U+1F600, "&#128512;",
        // and the extra step of i passes over its second half. The size check keeps a high
        // surrogate at the end of the text from reading past it.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            codePoint = QChar::surrogateToUcs4(unit, units[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            // A lone surrogate is no character; the replacement character stands for it.
            codePoint = 0xFFFD;
        }
        appendReference(codePoint, out);
    }
}

// Each byte gives one UTF-16 unit, so the reserved size is exact. References are not decoded:
// "&#8734;" stays seven characters.
QString fromWindows1251(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes)
        text.append(QChar(windows1251Char(static_cast<unsigned char>(c))));
    return text;
}

} // namespace platform
