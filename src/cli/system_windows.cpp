// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/system.h"

#include "platform/program_arguments.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <io.h>
#include <stdio.h>

namespace cli {

bool programArguments(int argc, char *argv[], QStringList &arguments, QByteArray &badArgument)
{
    // Windows hands the program its arguments as UTF-16 text: every one of them has a text.
    Q_UNUSED(badArgument);
    arguments = platform::argumentsAsGiven(argc, argv).mid(1);
    return true;
}

bool standardErrorIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

void binaryStandardOutput()
{
    // In text mode each LF would go out as CR LF, and the page's CR LF as CR CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
}

int freeDescriptors(int enough)
{
    // The system sets no limit that a few page writers could meet.
    return enough;
}

bool outOfDescriptors(const QString &reason)
{
    Q_UNUSED(reason);
    return false;
}

int outputDescriptor(const QString &output)
{
    return output == QLatin1String("-") ? _fileno(stdout) : -1;
}

} // namespace cli
