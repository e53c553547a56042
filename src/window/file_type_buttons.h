// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"

// The option buttons of the Files tab that select the file types, in the order they stand, with their
// captions (UTF-8); their object names are in window/object_names.h.
struct FileTypeButton
{
    FileType type;
    const char *caption;
};

inline constexpr FileTypeButton fileTypeButtons[] = {
    {FileType::Graphics, "Графика"}, {FileType::Archives, "Архивы"}, {FileType::Html, "HTML"},
    {FileType::Media, "Медиа"},      {FileType::PdfDoc, "PDF, DOC"}, {FileType::Text, "Текст"},
};
