// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/program_arguments.h"

#include <QCoreApplication>

#include <windows.h>

#include <shellapi.h>

#include <cwchar>

namespace platform {

namespace {

// The command line split as the system splits it, each argument as it stands.
QStringList systemArguments()
{
    QStringList arguments;
    int count = 0;
    wchar_t **split = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!split)
        return arguments;
    for (int i = 0; i < count; ++i) {
        // QString::fromWCharArray would drop a leading U+FEFF again.
        arguments.append(
            QString(reinterpret_cast<const QChar *>(split[i]), qsizetype(std::wcslen(split[i]))));
    }
    ::LocalFree(split);
    return arguments;
}

} // namespace

QStringList argumentsAsGiven(int argc, char *argv[])
{
    // argv holds them in the ANSI code page, which cannot hold every name. Qt's list is the system's,
    // less Qt's own options and with each leading U+FEFF dropped: each of its arguments is the next of
    // the system's that is either it or U+FEFF and it.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QStringList given = systemArguments();
    const QChar mark(0xFEFF);
    QStringList result;
    qsizetype next = 0;
    for (const QString &argument : arguments) {
        qsizetype found = next;
        while (found < given.size() && given.at(found) != argument && given.at(found) != mark + argument)
            ++found;
        if (found == given.size()) {
            result.append(argument);
            continue;
        }
        result.append(given.at(found));
        next = found + 1;
    }
    return result;
}

} // namespace platform
