// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/system.h"

#include <QCoreApplication>

#include <io.h>
#include <stdio.h>

namespace cli {

bool programArguments(int argc, char *argv[], QStringList &arguments, QByteArray &badArgument)
{
    // Windows hands the program its arguments as UTF-16 text, which Qt reads itself.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    Q_UNUSED(badArgument);
    arguments = QCoreApplication::arguments().mid(1);
    return true;
}

bool standardErrorIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

} // namespace cli
