// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

#include <optional>

// The system's own windows-1251 converter, written independently of ours, that our table is checked
// against: glibc's iconv on Linux, MultiByteToWideChar and WideCharToMultiByte on Windows.
namespace system_code_page {

// What the converter is called in a failure message.
QString name();

// The character the system reads for a byte, or nothing when it refuses the byte.
std::optional<char16_t> decode(unsigned char byte);

// The one byte the system writes for a UTF-16 code unit, without substitutes or near matches, or
// nothing when the code page has no such character.
std::optional<unsigned char> encode(char16_t unit);

} // namespace system_code_page
