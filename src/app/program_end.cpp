// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "app/program_end.h"

#include "platform/running_stores.h"

#include <cstdio>
#include <cstdlib>

void endProgram(int status)
{
    platform::waitForRunningStores();
    std::fflush(nullptr);
    std::_Exit(status);
}
