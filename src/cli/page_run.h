// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "cli/file_selection.h"
#include "cli/open_shell.h"
#include "page/page_options.h"

#include <QString>

#include <atomic>
#include <mutex>

class Console;

namespace cli {
struct CommandLine;
}

namespace platform {
class Clock;
}

namespace run {
struct PagePlan;
}

// Writes the pages a command line asks for, one folder or a whole tree, and tells the exit code. In a
// tree, the walk finds the folders and a few writers on threads of their own each list a folder and
// store its page: storing a page waits for the disk, and several pages wait at once.
class PageRun
{
public:
    PageRun(const cli::CommandLine &line, Console &console, platform::Clock &clock);

    // 0 when every page was written (or, with --dry-run, listed), 1 when some page failed, the usage
    // error's code when a NAME is not in the folder's list.
    int run();

private:
    enum class Outcome
    {
        Written,
        Skipped, // no matching file, in a tree without --keep-empty
        Failed,
        BadName
    };

    int runTree();
    Outcome writeFolder(const QString &folder);
    Outcome listPage(const run::PagePlan &plan);
    Outcome storePage(run::PagePlan &plan);
    Outcome failed(const QString &text);
    void showProgress();

    const cli::CommandLine &m_line;
    Console &m_console;
    FileSelection m_selection;
    OpenShell m_shell;
    QString m_dateText;
    std::atomic<qsizetype> m_written{0};
    std::atomic<qsizetype> m_failed{0};
    std::atomic<qsizetype> m_foldersDone{0};
    std::atomic<qsizetype> m_foldersFound{1};
    std::mutex m_progressMutex; // so that the counts shown only ever grow
};
