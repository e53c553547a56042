// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// A Qt plugin that the tests load into the real orvanta (QT_PLUGIN_PATH and
// QT_QPA_GENERIC_PLUGINS=orvantawindowprobe:WHEN@FILE), so the program is started as a user starts it,
// on Windows as Explorer's context menu starts the installed orvanta.exe, and still tells what its window
// shows. WHEN is "shown": as soon as the window is on the screen and has had its first idle moment, where
// it builds the rest of itself and its lists begin to read; or "filled": once neither the folder list nor
// the file list is still reading, or after a minute with what there is then. Then it writes
// the folder list's folder and the file list's rows into FILE, in UTF-8, one item a line ("shown",
// "Dir1=…", "File1=…"), and closes the window as the user would, which ends the program.
#include "window/browsing/folder_list.h"
#include "window/browsing/reading_row.h"
#include "window/object_names.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QListWidget>
#include <QTimer>

#include <algorithm>

namespace {

class WindowReport : public QObject
{
public:
    explicit WindowReport(const QString &whenAndFile)
        : m_whenFilled(whenAndFile.startsWith(QLatin1String("filled@"))),
          m_file(whenAndFile.section(QLatin1Char('@'), 1))
    {
        m_filledAtLatest.setRemainingTime(60000);
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &WindowReport::look);
        m_timer.start();
    }

private:
    static QStringList rows(const QAbstractItemView *view)
    {
        QStringList texts;
        for (int row = 0; view && view->model() && row < view->model()->rowCount(); ++row)
            texts.append(view->model()->index(row, 0).data().toString());
        return texts;
    }

    // The folder list's entries keep their full path, the current folder's too.
    static QString currentFolder(const QListWidget *folders)
    {
        return folders && folders->currentItem()
                   ? folders->currentItem()->data(FolderList::PathRole).toString()
                   : QString();
    }

    // The lists' reading row stands indented under the folder being read.
    static bool isReading(const QStringList &rows)
    {
        return std::any_of(rows.begin(), rows.end(),
                           [](const QString &row) { return row.trimmed() == readingRowText(); });
    }

    void look()
    {
        QWidget *window = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(objectName::window) && widget->isVisible())
                window = widget;
        }
        if (!window)
            return;
        // A control of the Settings tab, which the window builds at its first idle moment.
        if (!window->findChild<QWidget *>(QLatin1String(objectName::backgroundImage)))
            return;
        const auto *folders = window->findChild<QListWidget *>(QLatin1String(objectName::folderList));
        const QStringList files =
            rows(window->findChild<QAbstractItemView *>(QLatin1String(objectName::fileList)));
        const bool reading =
            !folders || rows(folders).contains(readingRowText()) || files.contains(readingRowText());
        if (m_whenFilled && reading && !m_filledAtLatest.hasExpired())
            return;
        m_timer.stop();
        QFile report(m_file);
        if (report.open(QIODevice::WriteOnly | QIODevice::Truncate))
            report.write(QStringLiteral("shown\nDir1=%1\nFile1=%2\n")
                             .arg(currentFolder(folders), files.join(QLatin1Char('|')))
                             .toUtf8());
        report.close();
        window->close();
    }

    const bool m_whenFilled;
    const QString m_file;
    QDeadlineTimer m_filledAtLatest;
    QTimer m_timer;
};

} // namespace

class WindowProbe : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "window_probe.json")

public:
    QObject *create(const QString &key, const QString &whenAndFile) override
    {
        Q_UNUSED(key);
        return new WindowReport(whenAndFile);
    }
};

#include "window_probe.moc"
