// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

namespace platform {

// Ends the process with status at once: no destructor, exit handler or library's end of its own runs,
// whatever the other threads are doing. (Windows's ExitProcess, behind the C library's _Exit, stops
// the other threads where they stand and then lets every DLL run its end, Qt's static destructors
// among them, which can wait for a lock that a stopped thread held.)
[[noreturn]] void endProcessNow(int status);

} // namespace platform
