#pragma once

#include <QFont>

// The window's font: a small sans-serif with Cyrillic from the Debian font packages (Liberation Sans,
// DejaVu Sans when that is missing), at the pixel size of the classic 8 pt dialog font.
QFont windowFont();
