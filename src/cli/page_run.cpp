// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/page_run.h"

#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/folder_identity.h"
#include "cli/folder_queue.h"
#include "cli/folder_walk.h"
#include "cli/system.h"
#include "listing/folder_entries.h"
#include "listing/folder_listing.h"
#include "listing/left_out_names.h"
#include "listing/name_order.h"
#include "listing/shown_name.h"
#include "page/file_types.h"
#include "platform/atomic_page_file.h"
#include "platform/clock.h"
#include "platform/exit_code.h"
#include "platform/file_kind.h"
#include "platform/long_date.h"
#include "platform/path_separator.h"
#include "run/folder_lookups.h"
#include "run/listed_names.h"
#include "run/page_plan.h"
#include "run/page_store.h"
#include "run/run_messages.h"

#include <QFile>

#include <memory>
#include <thread>
#include <vector>

namespace {

// The descriptors a writer holds at once at most: the folder and the temporary file (or a leftover
// looked at, or the page in place), and one to spare. The walk of the tree holds one, and a few are
// left for what the libraries open on their own now and then.
constexpr int writerDescriptors = 3;
constexpr int walkDescriptors = 1;
constexpr int librariesDescriptors = 3;

// Pages stored at once in a tree. Storing waits for the disk twice (the page, then its folder), and
// the file system writes the waits of several pages in one go, so a few writers store many pages
// several times faster than one; more gain little. Fewer where the process may open few files
// (ulimit -n), and one at least.
int writerCount()
{
    const int wanted = int(qBound(2u, std::thread::hardware_concurrency(), 8u));
    const int others = walkDescriptors + librariesDescriptors;
    const int free = cli::freeDescriptors(wanted * writerDescriptors + others);
    return qBound(1, (free - others) / writerDescriptors, wanted);
}

QString goneText(const QString &folder)
{
    return QStringLiteral("папка «%1» пропущена: её больше нет").arg(listing::shownName(folder));
}

// A message on a line of its own: a box's line breaks (before a list or a reason) become spaces.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Why the file that --output names is not written, or the empty text: a link, which a store would
// replace (the system's /proc/self/fd/1 as well as a user's own), or a special file, named for what it is.
QString outputRefusal(const QString &output)
{
    const platform::NameKind kind = platform::nameKind(output);
    if (kind == platform::NameKind::Link)
        return QStringLiteral(
            "Под этим именем уже есть символьная ссылка; программа её не заменяет и по ней не "
            "пишет.");
    return platform::atomic_file::refusal(kind);
}

} // namespace

PageRun::PageRun(const cli::CommandLine &line, Console &console, platform::Clock &clock)
    : m_line(line), m_console(console), m_selection(line),
      // Taken once: every page of a tree has the same date line, one written past midnight too, and
      // the writers need not ask the clock from threads of their own.
      m_dateText(line.dateGiven ? line.dateText : platform::longDate(clock.today()))
{
}

int PageRun::run()
{
    if (m_line.recursive)
        return runTree();
    const Outcome outcome = writeFolder(m_line.options.folder);
    if (outcome == Outcome::BadName)
        return platform::usageErrorExitCode;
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
            QString folder;
            while (queue.pop(folder)) {
                m_turns.begin();
                while (writeFolder(folder) == Outcome::Again) {
                }
                m_turns.end();
                ++m_foldersDone;
                showProgress();
            }
        });
    }

    FolderWalk walk(m_line.options.folder);
    QString folder;
    while (walk.next(folder)) {
        queue.push(folder);
        readSubfolders(walk, folder);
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

void PageRun::readSubfolders(FolderWalk &walk, const QString &folder)
{
    listing::FolderEntries entries;
    m_turns.begin();
    do {
        entries = listing::readFolderEntries(folder, listing::EntryKinds::Folders);
    } while (!entries.readable && cli::outOfDescriptors(entries.failure) && m_turns.waitForAnother());
    m_turns.end();
    // A folder that cannot be read for another reason is told by its writer, which reads it too.
    if (!entries.readable && cli::outOfDescriptors(entries.failure)) {
        m_console.message(QStringLiteral("не удалось прочитать папки в папке «%1»: %2")
                              .arg(listing::shownName(folder), entries.failure));
        ++m_failed;
    }
    for (const QByteArray &name : entries.foldersLeftOut) {
        const QByteArray path = QFile::encodeName(platform::pathInFolder(folder, QString())) + name;
        m_console.message(QStringLiteral("папка «%1» пропущена: её имя не в кодировке UTF-8")
                              .arg(listing::shownName(QByteArrayView(path))));
        ++m_failed;
    }
    for (const FolderWalk::Skipped &skipped : walk.enter(folder, entries.folders)) {
        if (skipped.gone) {
            m_console.message(goneText(skipped.path));
            continue;
        }
        m_console.message(
            QStringLiteral("папка «%1» пропущена: %2").arg(listing::shownName(skipped.path), skipped.reason));
        ++m_failed;
    }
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

PageRun::Outcome PageRun::failed(const QString &text)
{
    m_console.message(text);
    ++m_failed;
    return Outcome::Failed;
}

PageRun::Outcome PageRun::failed(const QString &text, const QString &reason, const QString &folder)
{
    if (m_line.recursive) {
        if (FolderIdentity::ofEntry(folder).kind == FolderIdentity::Gone) {
            m_console.message(goneText(folder));
            return Outcome::Gone;
        }
        if (cli::outOfDescriptors(reason) && m_turns.waitForAnother())
            return Outcome::Again;
    }
    return failed(text);
}

PageRun::Outcome PageRun::writeFolder(const QString &folder)
{
    // Listed with the type's own pattern, as the file list shows it once its type is chosen.
    const QString pattern = listPattern(m_line.options.fileType);
    listing::FolderListing listed = listing::listFolder(folder, pattern);
    if (!listed.readable)
        return failed(QStringLiteral("не удалось прочитать папку «%1»: %2")
                          .arg(listing::shownName(folder), listed.failure),
                      listed.failure, folder);
    if (!listed.leftOut.isEmpty())
        m_console.message(listing::leftOutMessage(folder, listed.leftOut));

    const QStringList unlisted = m_selection.unlisted(listed);
    if (!unlisted.isEmpty()) {
        for (const QString &name : unlisted)
            m_console.message(
                QStringLiteral("файла «%1» нет в списке папки «%2» (шаблон «%3»); страница не записана")
                    .arg(listing::shownName(name), listing::shownName(folder), pattern));
        return Outcome::BadName;
    }

    std::vector<int> chosen = m_selection.choose(listed);
    if (m_line.recursive && chosen.empty() && !m_line.keepEmpty)
        return Outcome::Skipped;
    // The folder was listed a moment ago, for this page alone: the list is current, so none of the
    // chosen files has gone, and its names show what an earlier run may have left.
    run::ListedFiles files;
    files.folder = folder;
    files.pattern = pattern;
    files.followsFolder = true;
    const NameTable &names = listed.names;
    files.leftoverCandidates = namesBeginningWith(
        names.size(), [&names](qsizetype i) { return names.at(i); },
        QString::fromLatin1(platform::temporaryPrefix));
    files.marked =
        run::listedNames(std::make_shared<const NameTable>(std::move(listed.names)), std::move(chosen));
    run::PagePlan plan = run::planPage(m_line.options, files, m_dateText, m_line.output);
    if (m_line.dryRun)
        return listPage(plan);
    return storePage(plan);
}

PageRun::Outcome PageRun::listPage(const run::PagePlan &plan)
{
    const QString &target = plan.job.targetPath;
    const bool toDescriptor = cli::outputDescriptor(m_line.output) >= 0;
    const QString refused = m_line.output.isEmpty() || toDescriptor ? QString() : outputRefusal(target);
    if (!refused.isEmpty())
        return failed(oneLine(run::storeFailureText(target, refused)));
    // The run itself stops before it replaces such a file; here that is told beforehand.
    if (!m_line.force && !toDescriptor && run::replacesForeignFile(target))
        return failed(
            QStringLiteral("Файл «%1» уже существует и создан не программой Orvanta; заменить его можно "
                           "с --force.")
                .arg(listing::shownName(target)));
    Console::writeOut(QString::number(plan.job.entries.size()).toUtf8() + '\t' +
                      listing::shownName(target).toUtf8() + '\n');
    ++m_written;
    return Outcome::Written;
}

PageRun::Outcome PageRun::storePage(run::PagePlan &plan)
{
    if (plan.backgroundPictureMissing)
        m_console.message(run::noBackgroundPictureText());
    if (!plan.nameRefusal.isEmpty())
        return failed(oneLine(plan.nameRefusal));
    const QString &target = plan.job.targetPath;

    const int descriptor = cli::outputDescriptor(m_line.output);
    if (descriptor >= 0) {
        QFile out;
        // By its descriptor and unbuffered: a write that fails must fail here, not unseen in a buffer
        // that is flushed when the program ends.
        const bool standardOutput = descriptor == cli::outputDescriptor(QStringLiteral("-"));
        if (standardOutput)
            cli::binaryStandardOutput();
        QString failure;
        if (!out.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered))
            failure = out.errorString();
        else
            failure = run::DevicePageStore(out).store(plan.job).failure;
        if (!failure.isEmpty())
            return failed(
                standardOutput
                    ? QStringLiteral("не удалось записать страницу в стандартный вывод: %1").arg(failure)
                    : QStringLiteral("не удалось записать страницу в «%1»: %2")
                          .arg(listing::shownName(m_line.output), failure));
        ++m_written;
        return Outcome::Written;
    }
    if (!m_line.output.isEmpty()) {
        const QString refused = outputRefusal(target);
        if (!refused.isEmpty())
            return failed(oneLine(run::storeFailureText(target, refused)));
    }

    run::SystemFolderLookups lookups;
    run::lookUp(plan, lookups);
    if (plan.replacesForeignFile && !m_line.force) {
        // A page of ours that could not be opened to be read, for want of descriptors, is no foreign
        // file. A plain file is opened without waiting.
        QFile page(target);
        const bool unread =
            platform::nameKind(target) == platform::NameKind::File && !page.open(QIODevice::ReadOnly);
        return failed(run::replaceForeignFileQuestion(target) +
                          QStringLiteral(" Нет: заменить его можно с --force."),
                      unread ? page.errorString() : QString(), plan.job.options.folder);
    }

    const run::StoreOutcome outcome = run::FilePageStore().store(plan.job);
    if (!outcome.stored())
        return failed(oneLine(run::storeFailureText(target, outcome.failure)), outcome.failure,
                      plan.job.options.folder);
    ++m_written;
    if (plan.job.options.openWhenDone)
        m_shell.open(target);
    return Outcome::Written;
}
