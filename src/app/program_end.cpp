// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "app/program_end.h"

#include "platform/process_end.h"
#include "platform/running_stores.h"

#include <cstdio>

// Lets running stores finish, then flushes the open output streams, and only then ends the
// process.
void endProgram(int status)
{
    platform::waitForRunningStores();
    std::fflush(nullptr);
    platform::endProcessNow(status);
}
