// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

namespace platform {

// The threads of the process allocate from one heap. The C library may give each thread that
// allocates while another does a heap of its own, and what those keep after their work (the folder's
// reads, the sort of a large folder) adds megabytes to the window's memory. The page's text, which
// would wait for the other threads' allocations, allocates nearly nothing: its blocks are kept from run
// to run (run::PageTextPipe). Called first thing by both programs, before any thread is made.
void shareHeaps();

} // namespace platform
