// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/system.h"

#include <QByteArrayView>

#include <unistd.h>

namespace cli {

bool programArguments(int argc, char *argv[], QStringList &arguments, QByteArray &badArgument)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView bytes(argv[i]);
        if (!bytes.isValidUtf8()) {
            badArgument = bytes.toByteArray();
            return false;
        }
        arguments.append(QString::fromUtf8(bytes));
    }
    return true;
}

bool standardErrorIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

void binaryStandardOutput()
{
    // Here every output takes bytes as they are.
}

} // namespace cli
