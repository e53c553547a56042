// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "cli/cli_run_host.h"
#include "cli/file_selection.h"
#include "cli/open_shell.h"
#include "page/page_options.h"

#include <QString>

class Console;
struct CommandLine;

// Writes the pages a command line asks for, one folder or a whole tree, and tells the exit code.
class PageRun
{
public:
    PageRun(const CommandLine &line, Console &console, platform::Clock &clock);

    // 0 when every page was written (or, with --dry-run, listed), 1 when some page failed, 2 when a
    // NAME is not in the folder's list.
    int run();

private:
    enum class Outcome
    {
        Written,
        Skipped, // no matching file, in a tree without --keep-empty
        Failed,
        BadName
    };

    Outcome writeFolder(const QString &folder);
    Outcome storePage(PageOptions &options, const QString &target, qsizetype entries);
    void reportLeftOut(const QString &folder, const QList<QByteArray> &names);
    void showProgress();

    const CommandLine &m_line;
    Console &m_console;
    FileSelection m_selection;
    OpenShell m_shell;
    CliRunHost m_host;
    qsizetype m_written = 0;
    qsizetype m_failed = 0;
    qsizetype m_foldersDone = 0;
    qsizetype m_foldersFound = 1;
};
