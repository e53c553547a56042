// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QRect>

// The window is laid out in twips, 15 of them to the pixel at 96 dots per inch.
inline constexpr int twipsPerPixel = 15;

constexpr int pixelsFromTwips(int twips)
{
    return twips / twipsPerPixel;
}

// A place given as left, top, width and height in twips.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
                 pixelsFromTwips(height));
}
