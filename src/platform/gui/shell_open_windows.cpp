// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/gui/shell_open.h"

#include <QDir>

// windows.h first: shellapi.h needs its types.
#include <windows.h>

#include <shellapi.h>

bool ShellOpen(const QString &target)
{
    const QString file = isShellAddress(target) ? target : QDir::toNativeSeparators(target);
    // ShellExecuteW returns a value above 32 when the system took the request.
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", reinterpret_cast<LPCWSTR>(file.utf16()), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}
