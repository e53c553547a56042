// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as a text: as UTF-8 (what a file name or a typed text holds), or as raw UTF-16
// code units, which also reach lone surrogates and every unit the code page lacks.
inline QString fuzzText(const uint8_t *data, size_t size, bool asUtf16)
{
    if (!asUtf16)
        return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString text;
    text.reserve(qsizetype(size / 2));
    for (size_t i = 0; i + 1 < size; i += 2)
        text.append(QChar(char16_t(data[i] | (data[i + 1] << 8))));
    return text;
}

inline bool isValidUtf16(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}
