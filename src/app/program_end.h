// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

// The end of the program once its window is closed: it waits for the page stores going on
// (platform::RunningStore), so that a page is never cut off, flushes standard output and error and ends
// the process with status at once. It waits for nothing else: a folder read held up by a file system
// that stopped answering runs on a thread that only reads, and no destructor of the window or of Qt runs
// beside it. (A thread that waits inside a request that such a file system has already taken cannot
// be ended by anyone until it answers; the kernel keeps it, not the program.)
[[noreturn]] void endProgram(int status);
