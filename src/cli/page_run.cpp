// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/page_run.h"

#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/folder_walk.h"
#include "listing/folder_entries.h"
#include "listing/left_out_names.h"
#include "page/file_types.h"
#include "page/generate_page.h"

#include <QFile>

PageRun::PageRun(const CommandLine &line, Console &console, platform::Clock &clock)
    : m_line(line), m_console(console), m_selection(line),
      m_host(console, m_shell, clock, m_selection,
             line.dateGiven ? std::optional<QString>(line.dateText) : std::nullopt, line.force)
{
}

int PageRun::run()
{
    if (!m_line.recursive) {
        const Outcome outcome = writeFolder(m_line.options.folder);
        if (outcome == Outcome::BadName)
            return 2;
        return outcome == Outcome::Failed ? 1 : 0;
    }

    FolderWalk walk(m_line.options.folder);
    QString folder;
    while (walk.next(folder)) {
        writeFolder(folder);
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
        m_foldersDone = walk.done();
        m_foldersFound = walk.found();
        showProgress();
    }
    m_console.endProgress();
    if (!m_line.quiet || m_failed > 0)
        m_console.message((m_line.dryRun ? QStringLiteral("страниц к записи: %1, с ошибкой: %2")
                                         : QStringLiteral("страниц записано: %1, не записано: %2"))
                              .arg(m_written)
                              .arg(m_failed));
    return m_failed > 0 ? 1 : 0;
}

void PageRun::showProgress()
{
    m_console.progress((m_line.dryRun ? QStringLiteral("папок: %1 из %2, страниц к записи: %3")
                                      : QStringLiteral("папок: %1 из %2, страниц записано: %3"))
                           .arg(m_foldersDone)
                           .arg(m_foldersFound)
                           .arg(m_written));
}

void PageRun::reportLeftOut(const QString &folder, const QList<QByteArray> &names)
{
    if (!names.isEmpty())
        m_console.message(listing::leftOutMessage(folder, names));
}

PageRun::Outcome PageRun::writeFolder(const QString &folder)
{
    PageOptions options = m_line.options;
    options.folder = folder;
    const QString pattern = listPattern(options.fileType);
    const listing::FolderListing &listed = m_host.list(folder, pattern);
    if (!listed.readable) {
        m_console.message(QStringLiteral("не удалось прочитать папку «%1»: %2").arg(folder, listed.failure));
        ++m_failed;
        return Outcome::Failed;
    }
    reportLeftOut(folder, listed.leftOut);

    const QStringList unlisted = m_selection.unlisted(listed.files);
    if (!unlisted.isEmpty()) {
        for (const QString &name : unlisted)
            m_console.message(
                QStringLiteral("файла «%1» нет в списке папки «%2» (шаблон «%3»); страница не записана")
                    .arg(name, folder, pattern));
        return Outcome::BadName;
    }

    const qsizetype entries = m_host.markedItems().size();
    if (m_line.recursive && entries == 0 && !m_line.keepEmpty)
        return Outcome::Skipped;
    const QString target = m_line.output.isEmpty() ? pageTargetPath(folder, options.fileName) : m_line.output;
    return storePage(options, target, entries);
}

PageRun::Outcome PageRun::storePage(PageOptions &options, const QString &target, qsizetype entries)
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
        if (!out.open(standardOutput, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            !writePage(out, options, m_host)) {
            m_console.message(QStringLiteral("не удалось записать страницу в стандартный вывод: %1")
                                  .arg(out.errorString()));
            ++m_failed;
            return Outcome::Failed;
        }
        ++m_written;
        return Outcome::Written;
    }
    if (!GeneratePage(options, m_host, target)) {
        ++m_failed;
        return Outcome::Failed;
    }
    ++m_written;
    return Outcome::Written;
}
