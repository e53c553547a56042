// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/shell.h"

// The system's "open" action without a window toolkit, for --open: the desktop's opener on Linux,
// the shell's "open" verb on Windows. The path goes as one argument, never through a command line.
class OpenShell : public platform::Shell
{
public:
    bool open(const QString &target) override;
};
