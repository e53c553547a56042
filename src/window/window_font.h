// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QFont>

// The window's font: on Windows "MS Sans Serif" 8.25 pt, the classic dialog font (Tahoma or Segoe UI
// where it is missing or only a raster font); elsewhere a small sans-serif with Cyrillic from the Debian font
// packages (Liberation Sans, DejaVu Sans when that is missing) at the same pixel size.
QFont windowFont();
