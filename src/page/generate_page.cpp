#include "page/generate_page.h"

#include "build_config.h"
#include "page/document.h"
#include "page/file_types.h"
#include "page/page_options.h"
#include "page/page_writer.h"
#include "page/run_host.h"
#include "platform/clock.h"
#include "platform/long_date.h"
#include "platform/message_boxes.h"
#include "platform/path_separator.h"
#include "platform/shell.h"

#include <QSaveFile>

namespace {

// Keeps the busy pointer up until the run puts it back, on every path out of the run.
class BusyPointer
{
public:
    explicit BusyPointer(RunHost &host) : m_host(host) { m_host.setBusyPointer(true); }
    ~BusyPointer() { release(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    void release()
    {
        if (m_busy) {
            m_busy = false;
            m_host.setBusyPointer(false);
        }
    }

private:
    RunHost &m_host;
    bool m_busy = true;
};

// Writes the page into a temporary file beside the target and renames it over the target once it is
// whole. Returns the reason of a failure, or the empty text.
QString storePage(const QString &targetPath, const PageOptions &options, const QString &longDate)
{
    QSaveFile file(targetPath);
    file.setDirectWriteFallback(false);
    // Unbuffered: the writer gathers blocks itself, and QSaveFile's own buffer could fail to flush at
    // commit without the commit noticing, storing a cut-off page as if it were whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    {
        PageWriter writer(file);
        writeDocument(writer, options, longDate);
        if (!writer.flush()) {
            file.cancelWriting();
            return writer.errorString();
        }
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

// The steps before the page is written: the background guard, the run's pattern, and the folder and
// the marked files from the list.
void takeEntries(PageOptions &options, RunHost &host)
{
    if (options.useBackgroundImage && options.backgroundImagePath.isEmpty()) {
        host.messageBoxes().warning(QString::fromLatin1(build::programTitle),
                                    QStringLiteral("Вы не выбрали фоновый рисунок!"));
        options.useBackgroundImage = false;
        host.uncheckBackgroundImage();
    }

    const QString pattern = runPattern(options.fileType);
    if (!pattern.isEmpty())
        host.setListPattern(pattern);
    options.folder = host.listFolder();
    options.selectedEntries = host.markedItems();
}

} // namespace

QString pathInFolder(const QString &folder, const QString &name)
{
    if (platform::endsWithPathSeparator(folder))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString pageTargetPath(const QString &folder, const QString &fileName)
{
    return pathInFolder(folder, fileName + QStringLiteral(".html"));
}

bool GeneratePage(PageOptions &options, RunHost &host)
{
    return GeneratePage(options, host, QString());
}

bool GeneratePage(PageOptions &options, RunHost &host, const QString &target)
{
    BusyPointer busy(host);
    const QString title = QString::fromLatin1(build::programTitle);
    takeEntries(options, host);

    const QString targetPath = target.isEmpty() ? pageTargetPath(options.folder, options.fileName) : target;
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
    takeEntries(options, host);
    PageWriter writer(device);
    writeDocument(writer, options, host.dateLineText());
    return writer.flush();
}
