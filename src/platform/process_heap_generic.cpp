// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/process_heap.h"

namespace platform {

// The system's allocator is left as it is.
void shareHeaps() {}

} // namespace platform
