// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/process_heap.h"

#include <malloc.h>

namespace platform {

void shareHeaps()
{
#ifdef __GLIBC__
    // Arenas made already would stay, so this must precede the first thread.
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace platform
