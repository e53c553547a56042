// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

// A tooltip that shows the text exactly as it stands. A tooltip that merely looks like markup is
// read as markup, and a file or folder name such as "<img src=/dev/zero>" would make the tooltip
// load that file; this one is markup that holds the text escaped, spaces and line breaks kept.
QString plainToolTip(const QString &text);
