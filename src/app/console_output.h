// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

#include <cstdio>

// Text for the user on standard output or standard error (stream), before any window exists: the help,
// the version and why a command line cannot be read. On Windows the program is a window program
// without a console of its own, so the text goes to the console it was started from, where there is
// one, unless the stream was redirected to a file or a pipe.
void printToConsole(std::FILE *stream, const QString &text);
