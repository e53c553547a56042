// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/generate_page.h"

#include "build_config.h"
#include "page/document.h"
#include "page/file_types.h"
#include "page/page_options.h"
#include "page/page_writer.h"
#include "page/run_host.h"
#include "page/written_by_orvanta.h"
#include "platform/atomic_page_file.h"
#include "platform/clock.h"
#include "platform/file_kind.h"
#include "platform/file_name_check.h"
#include "platform/long_date.h"
#include "platform/message_boxes.h"
#include "platform/path_separator.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// Keeps the busy pointer up until the run puts it back, on every path out of the run.
class BusyPointer
{
public:
    explicit BusyPointer(RunHost &host) : m_host(host) { hold(); }
    ~BusyPointer() { release(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    void hold()
    {
        if (!m_busy) {
            m_busy = true;
            m_host.setBusyPointer(true);
        }
    }

    void release()
    {
        if (m_busy) {
            m_busy = false;
            m_host.setBusyPointer(false);
        }
    }

private:
    RunHost &m_host;
    bool m_busy = false;
};

// Writes the page into a temporary file beside the target and renames it over the target once it is
// whole. A temporary file that an earlier run left is removed only when it begins with our page head.
// Returns the reason of a failure, or the empty text.
QString storePage(const QString &targetPath, const PageOptions &options, const QString &longDate)
{
    const auto content = [&](QIODevice &device) {
        PageWriter writer(device);
        writeDocument(writer, options, longDate);
        return writer.flush() ? QString() : writer.errorString();
    };
    return platform::storeFileAtomically(targetPath, content, platform::Leftovers{startsWithPageHead, {}});
}

// Why a page name is refused, or the empty text. The page belongs in the listed folder: a name that
// reaches into another folder would write there and break every relative link of the page.
QString fileNameRefusal(const QString &fileName)
{
    if (fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return QStringLiteral("Имя файла «%1» не годится: так называется папка, а не страница.")
            .arg(fileName);
    for (const QChar character : fileName) {
        if (platform::isPathSeparator(character)) {
            return QStringLiteral("Имя файла «%1» содержит знак «%2»: страница пишется только в выбранную "
                                  "папку. Уберите этот знак из имени.")
                .arg(fileName, QString(character));
        }
    }
    return QString();
}

// The names, one a line, the first few of a long list only.
QString nameLines(const QStringList &names)
{
    constexpr qsizetype shown = 20;
    QStringList lines;
    for (qsizetype i = 0; i < names.size() && i < shown; ++i)
        lines.append(QStringLiteral("«%1»").arg(names.at(i)));
    if (names.size() > shown)
        lines.append(QStringLiteral("…и ещё %1").arg(names.size() - shown));
    return lines.join(QLatin1Char('\n'));
}

// The run's steps before the page is written: the background guard, the page's name, the run's
// pattern, and the marked files that are still there. False when the run cannot go on; a box said why.
bool takeEntries(PageOptions &options, RunHost &host, BusyPointer &busy)
{
    const QString title = QString::fromLatin1(build::programTitle);

    if (options.useBackgroundImage && options.backgroundImagePath.isEmpty()) {
        host.messageBoxes().warning(title, QStringLiteral("Вы не выбрали фоновый рисунок!"));
        options.useBackgroundImage = false;
        host.uncheckBackgroundImage();
    }

    // A name that leaves the folder, and then one that this system's file systems cannot take, is
    // refused before anything is written.
    QString refused = fileNameRefusal(options.fileName);
    if (refused.isEmpty())
        refused = platform::forbiddenFileNameReason(options.fileName);
    if (!refused.isEmpty()) {
        busy.release();
        host.messageBoxes().warning(title, refused);
        return false;
    }

    // Either graphics pattern shows every graphics file the user could have marked under it, so the
    // run changes neither: the list looks the same after a run as before.
    const QString pattern = runPattern(options.fileType);
    const QString listed = host.listPattern();
    const bool keepsGraphics =
        options.fileType == FileType::Graphics &&
        (listed == QLatin1String(graphicsStartPattern) || listed == listPattern(FileType::Graphics));
    if (!pattern.isEmpty() && !keepsGraphics)
        host.setListPattern(pattern);
    options.folder = host.listFolder();

    // A file deleted or renamed since it was marked would be a broken entry on the page. Of a folder
    // that has gone as a whole the store tells itself.
    options.selectedEntries = host.markedItems();
    QStringList gone;
    if (QFileInfo(options.folder).isDir()) {
        gone = host.goneEntries(options.folder, options.selectedEntries);
        if (!gone.isEmpty()) {
            const QSet<QString> missing(gone.begin(), gone.end());
            options.selectedEntries.removeIf(
                [&missing](const QString &name) { return missing.contains(name); });
        }
    }
    if (!gone.isEmpty()) {
        if (options.selectedEntries.isEmpty()) {
            busy.release();
            host.messageBoxes().warning(
                title, QStringLiteral("Отмеченных файлов больше нет в папке «%1», страница не записана:\n%2")
                           .arg(options.folder, nameLines(gone)));
            return false;
        }
        host.messageBoxes().warning(
            title,
            QStringLiteral("Этих отмеченных файлов больше нет в папке «%1», в страницу они не вошли:\n%2")
                .arg(options.folder, nameLines(gone)));
    }
    return true;
}

} // namespace

QString pathInFolder(const QString &folder, const QString &name)
{
    if (platform::endsWithPathSeparator(folder))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

bool replacesForeignFile(const QString &targetPath)
{
    // A page of ours is replaced without a question, as always; any other file of that name may be
    // the user's own work.
    const platform::NameKind existing = platform::nameKind(targetPath);
    return (existing == platform::NameKind::File || existing == platform::NameKind::Link) &&
           !writtenByOrvanta(targetPath);
}

QString pageTargetPath(const QString &folder, const QString &fileName)
{
    return QDir::toNativeSeparators(pathInFolder(folder, fileName + QStringLiteral(".html")));
}

bool GeneratePage(PageOptions &options, RunHost &host)
{
    return GeneratePage(options, host, QString());
}

bool GeneratePage(PageOptions &options, RunHost &host, const QString &target)
{
    BusyPointer busy(host);
    const QString title = QString::fromLatin1(build::programTitle);
    if (!takeEntries(options, host, busy))
        return false;

    const QString targetPath = target.isEmpty() ? pageTargetPath(options.folder, options.fileName) : target;
    if (replacesForeignFile(targetPath)) {
        busy.release();
        if (!host.messageBoxes().question(
                title,
                QStringLiteral("Файл «%1» уже существует и создан не программой Orvanta. Заменить его?")
                    .arg(targetPath)))
            return false;
        busy.hold();
    }

    const QString failure = storePage(targetPath, options, host.dateLineText());
    busy.release();

    if (!failure.isEmpty()) {
        host.messageBoxes().warning(
            title, QStringLiteral("Не удалось сохранить страницу «%1».\n%2").arg(targetPath, failure));
        return false;
    }

    host.refreshList();
    host.messageBoxes().information(options.fileName + QStringLiteral(".html"),
                                    QStringLiteral("Документ готов!"));
    if (options.openWhenDone)
        host.shell().open(targetPath);
    return true;
}

bool writePage(QIODevice &device, PageOptions &options, RunHost &host)
{
    BusyPointer busy(host);
    if (!takeEntries(options, host, busy))
        return false;
    PageWriter writer(device);
    writeDocument(writer, options, host.dateLineText());
    return writer.flush();
}
