// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// orvanta-page: the window's pages from the command line, for one folder or a whole tree.
#include "build_config.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/folder_identity.h"
#include "cli/options_file.h"
#include "cli/page_run.h"
#include "cli/source_date_clock.h"
#include "cli/system.h"
#include "listing/shown_name.h"
#include "platform/exit_code.h"
#include "platform/process_heap.h"
#include "platform/process_signals.h"
#include "platform/qt_translations.h"
#include "platform/system_clock.h"

#include <QCoreApplication>

#include <optional>

namespace {

// Runs the program from its arguments to its exit code. main decodes and parses the arguments,
// answers the requests that need no folder, checks the folder, picks a clock and hands the rest to
// PageRun. Errors in the usage met on the way end in usageError, which prints the reason and a
// pointer to --help and returns the code that main exits with.
int usageError(Console &console, const QString &text)
{
    console.message(text);
    console.message(QStringLiteral("Подробнее: %1 --help").arg(QLatin1String(Console::programName)));
    return platform::usageErrorExitCode;
}

} // namespace

int main(int argc, char *argv[])
{
    // This process-wide setup comes before QCoreApplication, so it is done before Qt starts up.
    platform::shareHeaps();
    platform::ignoreFileSizeLimitSignal();
    platform::removeTemporariesOnInterruption();
    QCoreApplication app(argc, argv);
    platform::installRussianQtTexts(app);

    QStringList arguments;
    QByteArray badArgument;
    {
        // A console for this check alone: the one used later takes its setting from the parsed
        // line, which does not exist yet.
        Console console(false);
        if (!cli::programArguments(argc, argv, arguments, badArgument))
            return usageError(console, QStringLiteral("параметр «%1» не в кодировке UTF-8")
                                           .arg(listing::shownName(QByteArrayView(badArgument))));
    }

    cli::CommandLine line;
    // The error is held back until the console below exists, which needs the parsed flags. It is
    // tested before --help, so a line with both ends as a usage error.
    const QString error = line.parse(arguments);
    Console console(line.recursive && !line.quiet);
    if (!error.isEmpty())
        return usageError(console, error);
    if (line.help)
        return Console::writeOut(cli::CommandLine::helpText().toUtf8()) ? 0 : 1;
    if (line.version) {
        const QByteArray text = QByteArray(Console::programName) + ' ' + build::programVersion + '\n';
        return Console::writeOut(text) ? 0 : 1;
    }
    // Answered before the folder is looked at, so the path need not exist.
    if (line.printOptions)
        return Console::writeOut(optionsFileText(line)) ? 0 : 1;

    // Links are followed here, so a link to a folder will do as the top.
    const FolderIdentity folder = FolderIdentity::ofTarget(line.options.folder);
    if (folder.kind == FolderIdentity::Unreachable || folder.kind == FolderIdentity::Gone)
        return usageError(
            console,
            QStringLiteral("нет папки «%1»: %2").arg(listing::shownName(line.options.folder), folder.reason));
    if (folder.kind != FolderIdentity::Folder)
        return usageError(console,
                          QStringLiteral("«%1» не папка").arg(listing::shownName(line.options.folder)));

    // Both clocks are declared before run, which is given a reference to one of them, so they
    // outlive it.
    platform::SystemClock systemClock;
    std::optional<SourceDateClock> sourceDate;
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    // An unset variable and an empty one both leave the system clock in use.
    if (!epoch.isEmpty()) {
        QDate day;
        if (!SourceDateClock::read(epoch, day))
            return usageError(console, QStringLiteral("SOURCE_DATE_EPOCH «%1» не число секунд")
                                           .arg(listing::shownName(QByteArrayView(epoch))));
        sourceDate.emplace(day);
    }

    // The cast gives both branches a common type, Clock; the two clock classes alone have none.
    PageRun run(line, console, sourceDate ? static_cast<platform::Clock &>(*sourceDate) : systemClock);
    const int code = run.run();
    // Only the pointer to --help is added here, and the code is returned unchanged.
    if (code == platform::usageErrorExitCode)
        console.message(QStringLiteral("Подробнее: %1 --help").arg(QLatin1String(Console::programName)));
    return code;
}
