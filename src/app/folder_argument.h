// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

// FOLDER of the command line as the user meant it. On Windows a quoted folder that ends with "\" comes
// with a quote in its place: `"c:\"`, as Explorer's context menu writes a drive's root, reaches the
// program as `c:"`, since the system's rules read `\"` as a quote of the text. A quote, which no name
// on Windows may hold, at the end stands for that "\".
QString folderArgument(const QString &argument);
