// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/system.h"

#include "platform/program_arguments.h"

#include <QByteArrayView>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace cli {

// Answers questions about the arguments, the standard streams and the descriptors through POSIX
// calls. Every argument is checked for UTF-8 before the list is filled, so on failure the list
// stays untouched and only the bytes at fault are set.
bool programArguments(int argc, char *argv[], QStringList &arguments, QByteArray &badArgument)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView bytes(argv[i]);
        if (!bytes.isValidUtf8()) {
            badArgument = bytes.toByteArray();
            return false;
        }
    }
    arguments = platform::argumentsAsGiven(argc, argv).mid(1);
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

bool outOfDescriptors(const QString &reason)
{
    // The reason arrives as text alone, so it is compared with Qt's wording for both errors.
    return reason == qt_error_string(EMFILE) || reason == qt_error_string(ENFILE);
}

int freeDescriptors(int enough)
{
    rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return enough;
    // Far beyond what is wanted, the few descriptors a process has open when it starts do not count.
    constexpr rlim_t counted = 4096;
    // With enough at 30, a limit above 4126 returns here, which also bounds the probing loop
    // below.
    if (limit.rlim_cur > counted + rlim_t(enough))
        return enough;
    int open = 0;
    for (int descriptor = 0; rlim_t(descriptor) < limit.rlim_cur; ++descriptor) {
        // F_GETFD fails on a number that is not open and changes nothing on one that is.
        if (::fcntl(descriptor, F_GETFD) != -1)
            ++open;
    }
    // With a limit of 256, 240 open and enough at 30, this gives 16.
    return qMin(enough, int(limit.rlim_cur) - open);
}

int outputDescriptor(const QString &output)
{
    if (output == QLatin1String("-") || output == QLatin1String("/dev/stdout"))
        return STDOUT_FILENO;
    if (output == QLatin1String("/dev/stderr"))
        return STDERR_FILENO;
    const QLatin1String numbered("/dev/fd/");
    if (!output.startsWith(numbered))
        return -1;
    const QStringView number = QStringView(output).sliced(numbered.size());
    // Digits alone are let through, since toInt would also take a sign or spaces.
    bool isNumber = !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    // A number too large for int clears isNumber, so it ends as -1 too.
    const int descriptor = isNumber ? number.toInt(&isNumber) : -1;
    return isNumber ? descriptor : -1;
}

} // namespace cli
