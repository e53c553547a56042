// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

namespace platform {

// A file that grows past the process's size limit (ulimit -f) fails to write with the system's reason,
// instead of the process being ended halfway through a page. Called first thing by both programs.
void ignoreFileSizeLimitSignal();

// For orvanta-page: an interruption (SIGINT, SIGTERM or SIGHUP; Ctrl+C, Ctrl+Break or a closed console
// on Windows) first waits for a write in place to end, which cut off would leave a torn page, then
// removes the temporary files of the stores in progress and ends the process: on POSIX systems with
// 128 and the signal's number (130, 143, 129), on Windows as the system ends a console program.
void removeTemporariesOnInterruption();

} // namespace platform
