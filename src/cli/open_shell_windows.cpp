// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/open_shell.h"

#include <QDir>

// windows.h first: shellapi.h needs its types.
#include <windows.h>

#include <shellapi.h>

bool OpenShell::open(const QString &target)
{
    const QString file = QDir::toNativeSeparators(target);
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", reinterpret_cast<LPCWSTR>(file.utf16()), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}
