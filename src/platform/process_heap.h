// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

namespace platform {

// The threads of the process allocate from one heap. The C library may give each thread that
// allocates while another does a heap of its own, and what those keep after their work (the folder's
// reads, the sort of a large folder, a page's text) adds megabytes to the window's memory; the threads
// here seldom allocate at the same moment, so sharing costs them no time. Called first thing by both
// programs, before any thread is made.
void shareOneHeap();

} // namespace platform
