// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/process_end.h"

#include <cstdlib>

namespace platform {

void endProcessNow(int status)
{
    std::_Exit(status);
}

} // namespace platform
