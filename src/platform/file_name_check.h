// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

namespace platform {

// Why this system's file systems cannot take a page named fileName + ".html", as a whole sentence in
// Russian for the warning; the empty text when they can. Windows forbids the characters < > : " / \ | ?
// * and the control characters, and keeps the device names CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to
// LPT9 for itself, with any extension. The sentence names the page as shownFileName, fileName as the user
// is shown it. Each system has its own source file for it.
QString forbiddenFileNameReason(const QString &fileName, const QString &shownFileName);

} // namespace platform
