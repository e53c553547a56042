// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

namespace platform {

// The threads of the process allocate from at most two heaps. The C library may give each thread that
// allocates while another does a heap of its own, and what those keep after their work (the folder's
// reads, the sort of a large folder, a page's text) adds megabytes to the window's memory; with a single
// heap for all, a page's text and the threads beside it wait for each other's allocations. Called first
// thing by both programs, before any thread is made.
void shareHeaps();

} // namespace platform
