// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/shell.h"

namespace platform {

// The system's own "open" action.
class DesktopShell : public Shell
{
public:
    bool open(const QString &target) override;
};

} // namespace platform
