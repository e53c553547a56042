// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"

#include <QString>

// One file type: its name and the names it lists.
struct FileTypeEntry
{
    FileType type;
    const char *name;        // how JSON and the command line name the type: "Graphics", ...
    const char *listPattern; // the file list's pattern once the type is chosen
    // The pattern the page run sets again before it takes the marked files; nullptr where it sets none.
    // It is the type's own list pattern, so the run drops no file that the type listed.
    const char *runPattern;
    // The entries are always name links: choosing the type switches "names as links" on and locks it,
    // which also takes the special image size away. Where false, choosing it switches them off.
    bool namesAsLinks;
};

// The six file types in the order of the enum.
inline constexpr FileTypeEntry fileTypes[] = {
    {FileType::Graphics, "Graphics", "*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff",
     "*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff", false},
    {FileType::Archives, "Archives", "*.zip;*.rar;*.arj;*.lzh", "*.zip;*.rar;*.arj;*.lzh", true},
    {FileType::Html, "Html", "*.htm;*.html;*.shtml", nullptr, true},
    {FileType::Media, "Media", "*.wav;*.avi;*.mp3;*.mid;*.mpeg;*.mpg", nullptr, true},
    {FileType::PdfDoc, "PdfDoc", "*.pdf;*.doc;*.rtf", nullptr, true},
    {FileType::Text, "Text", "*.txt;*.nfo;*.diz", nullptr, true},
};

// The file list's pattern at program start, with graphics chosen. It is narrower than the Graphics
// type's pattern: building the window runs no button handler, so the list starts without "*.png"
// and "*.tiff", and the wider pattern is in force once the user selects graphics after another type.
inline constexpr char graphicsStartPattern[] = "*.jpg;*.jpeg;*.gif;*.bmp";

// The entry of a type.
const FileTypeEntry &fileTypeEntry(FileType type);

// The type of that name ("Graphics", ...); false when no type has it.
bool fileTypeFromName(QStringView name, FileType &type);

// The list pattern of a type, and the pattern the run sets again (empty where it sets none).
QString listPattern(FileType type);
QString runPattern(FileType type);
