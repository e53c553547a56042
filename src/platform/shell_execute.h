// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

namespace platform {

// Windows only: hands the text as it stands (a path in the system's form, or an address) to the shell's
// "open" verb through ShellExecuteW, with no owner window and the normal show mode. True when the shell
// took it. Needs no window toolkit, so the window and orvanta-page both open through it.
bool shellExecuteOpen(const QString &file);

} // namespace platform
