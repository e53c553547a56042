// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "support/system_code_page.h"

#include <QByteArray>

#include <iconv.h>

namespace system_code_page {
namespace {

// The converted bytes, or nothing when the converter refuses the input.
std::optional<QByteArray> convert(const char *to, const char *from, QByteArray input)
{
    // The converter is opened and closed within each call, so no shift state or half-read
    // character carries over from one conversion to the next.
    const iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        qFatal("iconv has no converter from %s to %s", from, to);
    char buffer[16];
    char *in = input.data();
    size_t inLeft = size_t(input.size());
    char *out = buffer;
    size_t outLeft = sizeof buffer;
    // iconv moves in and out forward as it works and lowers both counts. Input left over counts as
    // refused, just like an error return.
    const bool ok = iconv(cd, &in, &inLeft, &out, &outLeft) != size_t(-1) && inLeft == 0;
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    return QByteArray(buffer, qsizetype(out - buffer));
}

} // namespace

QString name()
{
    return QStringLiteral("iconv");
}

std::optional<char16_t> decode(unsigned char byte)
{
    // The byte order is named because plain UTF-16 would make iconv put a byte order mark first,
    // and the size check below would then fail.
    const std::optional<QByteArray> unit = convert("UTF-16LE", "WINDOWS-1251", QByteArray(1, char(byte)));
    if (!unit || unit->size() != 2)
        return std::nullopt;
    // Without uchar a signed char would extend its sign: the bytes A0 00 would give 0xFFA0 instead
    // of 0x00A0.
    return char16_t(uchar(unit->at(0)) | (uchar(unit->at(1)) << 8));
}

std::optional<unsigned char> encode(char16_t unit)
{
    QByteArray utf16le;
    utf16le.append(char(unit & 0xFF));
    utf16le.append(char(unit >> 8));
    const std::optional<QByteArray> byte = convert("WINDOWS-1251", "UTF-16LE", utf16le);
    if (!byte || byte->size() != 1)
        return std::nullopt;
    return uchar(byte->at(0));
}

} // namespace system_code_page
