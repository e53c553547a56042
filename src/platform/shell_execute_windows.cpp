// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/shell_execute.h"

// windows.h first: shellapi.h needs its types.
#include <windows.h>

#include <shellapi.h>

namespace platform {

bool shellExecuteOpen(const QString &file)
{
    // ShellExecuteW returns a value above 32 when the system took the request.
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", reinterpret_cast<LPCWSTR>(file.utf16()), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

} // namespace platform
