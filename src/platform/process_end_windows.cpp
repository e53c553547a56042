// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/process_end.h"

#include <cstdlib>

#include <windows.h>

namespace platform {

void endProcessNow(int status)
{
    // No DLL is told of the end, unlike with ExitProcess.
    TerminateProcess(GetCurrentProcess(), UINT(status));
    std::_Exit(status);
}

} // namespace platform
