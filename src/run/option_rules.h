// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"

#include <QString>

namespace run {

// Switching `on` on switches `off` off: the two pairs that are never on together (shadowed and wavy
// title, scrolling and fixed status text), the colour chooser and the background picture, and names as
// links, which take the special image size away. The window's boxes keep these rules, and so does
// orvanta-page, where a later option wins as a later click does in the window.
struct SwitchRule
{
    bool PageOptions::*on;
    bool PageOptions::*off;
};

inline constexpr SwitchRule switchRules[] = {
    {&PageOptions::shadowTitle, &PageOptions::wavyTitle},
    {&PageOptions::wavyTitle, &PageOptions::shadowTitle},
    {&PageOptions::scrollingStatus, &PageOptions::fixedStatus},
    {&PageOptions::fixedStatus, &PageOptions::scrollingStatus},
    {&PageOptions::colorChooser, &PageOptions::useBackgroundImage},
    // Only with a picture chosen: in the window the picture's box shows its file dialog first, and a
    // box left without a picture is unchecked again.
    {&PageOptions::useBackgroundImage, &PageOptions::colorChooser},
    {&PageOptions::namesAsLinks, &PageOptions::customImageSize},
};

// Whether the switch may be set so now, as the window's box for it takes a click: the special image
// size is not switched on while names are links, and names as links stay on for every file type but
// graphics.
bool canSetSwitch(const PageOptions &options, bool PageOptions::*field, bool on);

// Sets the switch as a click on its box does, with what the rules switch off in turn; a switch that
// cannot be set so now is left as it is. False when it was left.
bool setSwitch(PageOptions &options, bool PageOptions::*field, bool on);

// Chooses the file type as its button does: names as links on for every type but graphics (with the
// special image size off), off for graphics.
void chooseFileType(PageOptions &options, FileType type);

// Why a page of this name cannot be written, as a whole sentence in Russian; the empty text when it
// can. The page belongs in the listed folder: a name that reaches into another folder would write
// there and break every relative link of the page; then what this system's file systems refuse.
QString fileNameRefusal(const QString &fileName);

} // namespace run
