// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

namespace platform {

// The exit code of both programs for a command line they cannot read, as command-line tools give it.
inline constexpr int usageErrorExitCode = 2;

} // namespace platform
