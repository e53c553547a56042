// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/page_run.h"

#include "cli/cli_run_host.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/folder_queue.h"
#include "cli/folder_walk.h"
#include "cli/system.h"
#include "listing/folder_entries.h"
#include "listing/left_out_names.h"
#include "page/file_types.h"
#include "page/generate_page.h"
#include "platform/clock.h"
#include "platform/long_date.h"

#include <QFile>

#include <thread>
#include <vector>

namespace {

// Pages stored at once in a tree. Storing waits for the disk twice (the page, then its folder), and
// the file system writes the waits of several pages in one go, so a few writers store many pages
// several times faster than one; more gain little.
int writerCount()
{
    return int(qBound(2u, std::thread::hardware_concurrency(), 8u));
}

} // namespace

PageRun::PageRun(const CommandLine &line, Console &console, platform::Clock &clock)
    : m_line(line), m_console(console), m_clock(clock), m_selection(line),
      // Taken once: every page of a tree has the same date line, one written past midnight too, and
      // the writers need not ask the clock from threads of their own.
      m_dateText(line.dateGiven ? line.dateText : platform::longDate(clock.today()))
{
}

CliRunHost PageRun::makeHost()
{
    return CliRunHost(m_console, m_shell, m_clock, m_selection, m_dateText, m_line.force);
}

int PageRun::run()
{
    if (m_line.recursive)
        return runTree();
    CliRunHost host = makeHost();
    const Outcome outcome = writeFolder(host, m_line.options.folder);
    if (outcome == Outcome::BadName)
        return 2;
    return outcome == Outcome::Failed ? 1 : 0;
}

int PageRun::runTree()
{
    // One writer for a dry run, so that its list comes in the walk's order.
    const int writers = m_line.dryRun ? 1 : writerCount();
    FolderQueue queue(size_t(writers) * 2);
    std::vector<std::thread> threads;
    for (int i = 0; i < writers; ++i) {
        threads.emplace_back([this, &queue] {
            CliRunHost host = makeHost();
            QString folder;
            while (queue.pop(folder)) {
                writeFolder(host, folder);
                ++m_foldersDone;
                showProgress();
            }
        });
    }

    FolderWalk walk(m_line.options.folder);
    QString folder;
    while (walk.next(folder)) {
        queue.push(folder);
        const listing::FolderEntries entries =
            listing::readFolderEntries(folder, listing::EntryKinds::Folders);
        for (const QByteArray &name : entries.foldersLeftOut) {
            m_console.message(QStringLiteral("папка «%1» пропущена: её имя не в кодировке UTF-8")
                                  .arg(pathInFolder(folder, listing::readableName(name))));
            ++m_failed;
        }
        for (const FolderWalk::Skipped &skipped : walk.enter(folder, entries.folders)) {
            m_console.message(QStringLiteral("папка «%1» пропущена: %2").arg(skipped.path, skipped.reason));
            ++m_failed;
        }
        m_foldersFound = walk.found();
    }
    queue.close();
    for (std::thread &thread : threads)
        thread.join();
    m_console.endProgress();
    if (!m_line.quiet || m_failed > 0)
        m_console.message((m_line.dryRun ? QStringLiteral("страниц к записи: %1, с ошибкой: %2")
                                         : QStringLiteral("страниц записано: %1, не записано: %2"))
                              .arg(m_written.load())
                              .arg(m_failed.load()));
    return m_failed > 0 ? 1 : 0;
}

void PageRun::showProgress()
{
    const std::lock_guard<std::mutex> lock(m_progressMutex);
    m_console.progress((m_line.dryRun ? QStringLiteral("папок: %1 из %2, страниц к записи: %3")
                                      : QStringLiteral("папок: %1 из %2, страниц записано: %3"))
                           .arg(m_foldersDone.load())
                           .arg(m_foldersFound.load())
                           .arg(m_written.load()));
}

PageRun::Outcome PageRun::writeFolder(CliRunHost &host, const QString &folder)
{
    PageOptions options = m_line.options;
    options.folder = folder;
    const QString pattern = listPattern(options.fileType);
    const listing::FolderListing &listed = host.list(folder, pattern);
    if (!listed.readable) {
        m_console.message(QStringLiteral("не удалось прочитать папку «%1»: %2").arg(folder, listed.failure));
        ++m_failed;
        return Outcome::Failed;
    }
    if (!listed.leftOut.isEmpty())
        m_console.message(listing::leftOutMessage(folder, listed.leftOut));

    const QStringList unlisted = m_selection.unlisted(listed.files);
    if (!unlisted.isEmpty()) {
        for (const QString &name : unlisted)
            m_console.message(
                QStringLiteral("файла «%1» нет в списке папки «%2» (шаблон «%3»); страница не записана")
                    .arg(name, folder, pattern));
        return Outcome::BadName;
    }

    const qsizetype entries = host.markedItems().size();
    if (m_line.recursive && entries == 0 && !m_line.keepEmpty)
        return Outcome::Skipped;
    const QString target = m_line.output.isEmpty() ? pageTargetPath(folder, options.fileName) : m_line.output;
    return storePage(host, options, target, entries);
}

PageRun::Outcome PageRun::storePage(CliRunHost &host, PageOptions &options, const QString &target,
                                    qsizetype entries)
{
    if (m_line.dryRun) {
        // The run itself asks before it replaces such a file; here the answer is told beforehand.
        if (!m_line.force && m_line.output != QLatin1String("-") && replacesForeignFile(target)) {
            m_console.message(
                QStringLiteral(
                    "Файл «%1» уже существует и создан не программой Orvanta; заменить его можно с --force.")
                    .arg(target));
            ++m_failed;
            return Outcome::Failed;
        }
        Console::writeOut(QString::number(entries).toUtf8() + '\t' + target.toUtf8() + '\n');
        ++m_written;
        return Outcome::Written;
    }
    if (m_line.output == QLatin1String("-")) {
        QFile out;
        // By its descriptor and unbuffered: a write that fails must fail here, not unseen in a buffer
        // that is flushed when the program ends.
        constexpr int standardOutput = 1;
        cli::binaryStandardOutput();
        if (!out.open(standardOutput, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            !writePage(out, options, host)) {
            m_console.message(QStringLiteral("не удалось записать страницу в стандартный вывод: %1")
                                  .arg(out.errorString()));
            ++m_failed;
            return Outcome::Failed;
        }
        ++m_written;
        return Outcome::Written;
    }
    if (!GeneratePage(options, host, target)) {
        ++m_failed;
        return Outcome::Failed;
    }
    ++m_written;
    return Outcome::Written;
}
