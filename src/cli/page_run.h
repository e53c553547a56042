// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "cli/file_selection.h"
#include "cli/open_shell.h"
#include "cli/writer_turns.h"
#include "page/page_options.h"

#include <QString>

#include <atomic>
#include <mutex>

class Console;
class FolderWalk;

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
// store its page: storing a page waits for the disk, and several pages wait at once. There are fewer
// writers when the process may open few files, and they take turns when it runs out of descriptors. A
// folder that goes while the tree is walked is told as gone, and is no failure.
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
        Gone,    // in a tree, the folder went meanwhile
        Failed,
        BadName,
        Again // in a tree, the descriptors ran out and another writer ended a folder since
    };

    int runTree();
    Outcome writeFolder(const QString &folder);
    Outcome listPage(const run::PagePlan &plan);
    Outcome storePage(run::PagePlan &plan);
    Outcome failed(const QString &text);
    // The same for a failure with the system's reason, in folder: a folder of a tree that went is told
    // as gone, and one short of descriptors is tried again once another writer ended its folder.
    Outcome failed(const QString &text, const QString &reason, const QString &folder);
    void readSubfolders(FolderWalk &walk, const QString &folder);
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
    WriterTurns m_turns;
};
