// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

// True when the path names a file whose head holds our generator meta line; false for anything
// else, a file that cannot be read included.
bool writtenByOrvanta(const QString &path);
