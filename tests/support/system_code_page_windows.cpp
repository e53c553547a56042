// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "support/system_code_page.h"

#include <windows.h>

namespace system_code_page {
namespace {

constexpr UINT windows1251 = 1251;

} // namespace

QString name()
{
    return QStringLiteral("WideCharToMultiByte");
}

std::optional<char16_t> decode(unsigned char byte)
{
    const char in = char(byte);
    wchar_t out[4];
    if (MultiByteToWideChar(windows1251, MB_ERR_INVALID_CHARS, &in, 1, out, 4) != 1)
        return std::nullopt;
    return char16_t(out[0]);
}

std::optional<unsigned char> encode(char16_t unit)
{
    const wchar_t in = wchar_t(unit);
    char out[8];
    BOOL usedDefault = FALSE;
    // No near matches ("é" as "e"), and the default character "?" counts as no character.
    if (WideCharToMultiByte(windows1251, WC_NO_BEST_FIT_CHARS, &in, 1, out, sizeof out, nullptr,
                            &usedDefault) != 1 ||
        usedDefault)
        return std::nullopt;
    return uchar(out[0]);
}

} // namespace system_code_page
