// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"

#include <QtGlobal>

// The option button of the Files tab that selects each file type: its object name and its caption
// (UTF-8), in the order the buttons stand.
struct FileTypeButton
{
    FileType type;
    const char *objectName;
    const char *caption;
};

inline constexpr FileTypeButton fileTypeButtons[] = {
    {FileType::Graphics, "Option1", "Графика"}, {FileType::Archives, "Option2", "Архивы"},
    {FileType::Html, "Option3", "HTML"},        {FileType::Media, "Option4", "Медиа"},
    {FileType::PdfDoc, "Option5", "PDF, DOC"},  {FileType::Text, "Option6", "Текст"},
};

// The button of a type.
inline const FileTypeButton &fileTypeButton(FileType type)
{
    for (const FileTypeButton &button : fileTypeButtons) {
        if (button.type == type)
            return button;
    }
    Q_UNREACHABLE();
    return fileTypeButtons[0];
}
