// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "cli_process.h"

#include <QProcess>
#include <QStringList>

#include <unistd.h>

// Stands for the child's failure to set itself up, which the tests tell from the program's own codes.
inline constexpr int setupFailed = 97;

// Starts orvanta-page on the arguments with the tests' environment, after setUp has run in its process
// between fork and exec, where it sets the limits and filters of that process alone; a child whose setUp
// returns false ends with setupFailed.
template <typename SetUp>
void startCliSetUp(QProcess &process, const QStringList &arguments, const SetUp &setUp)
{
    process.setProcessEnvironment(cliEnvironment());
    process.setChildProcessModifier([setUp] {
        if (!setUp())
            ::_exit(setupFailed);
    });
    process.start(cliProgram(), arguments);
}
