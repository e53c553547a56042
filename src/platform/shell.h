// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

namespace platform {

// The system's "open" action: a local file opens in its default program, an address with a scheme
// (https:, mailto:) in the program registered for it.
class Shell
{
public:
    virtual ~Shell() = default;

    // Hands the target to the system; returns false when the system refused it (callers may ignore this).
    virtual bool open(const QString &target) = 0;
};

} // namespace platform
