// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// A Qt plugin that the setup tests load into the installed orvanta.exe (QT_PLUGIN_PATH and
// QT_QPA_GENERIC_PLUGINS=orvantaprobe:FILE), so the program is started exactly as Explorer's context
// menu starts it and still tells where its lists are: once the file list is filled, it writes the
// folder list's current folder and the file list's names into FILE, in UTF-8, and ends the program.
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QListView>
#include <QListWidget>
#include <QTimer>

namespace {

// The file list's row while the folder is read, which is not a file.
const QString readingRow = QStringLiteral("Чтение папки…");

class StartFolderReport : public QObject
{
public:
    explicit StartFolderReport(const QString &file) : m_file(file)
    {
        // Until the window and its lists exist and the file list is in; after a minute the report says
        // what there is.
        m_timer.setInterval(100);
        connect(&m_timer, &QTimer::timeout, this, &StartFolderReport::look);
        m_timer.start();
    }

private:
    void look()
    {
        const QListWidget *folders = nullptr;
        const QListView *files = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!folders)
                folders = window->findChild<QListWidget *>(QStringLiteral("Dir1"));
            if (!files)
                files = window->findChild<QListView *>(QStringLiteral("File1"));
        }
        QStringList names;
        if (files && files->model()) {
            for (int row = 0; row < files->model()->rowCount(); ++row)
                names.append(files->model()->index(row, 0).data().toString());
        }
        ++m_looks;
        const bool filled = !names.isEmpty() && !names.contains(readingRow);
        if (!(filled && folders && folders->currentItem()) && m_looks < 600)
            return;
        m_timer.stop();
        // The folder list's entries keep their full path in the first role after Qt's own.
        const QString folder = folders && folders->currentItem()
                                   ? folders->currentItem()->data(Qt::UserRole + 1).toString()
                                   : QString();
        QFile report(m_file);
        if (report.open(QIODevice::WriteOnly | QIODevice::Truncate))
            report.write(
                QStringLiteral("Dir1=%1\nFile1=%2\n").arg(folder, names.join(QLatin1Char('|'))).toUtf8());
        report.close();
        QCoreApplication::quit();
    }

    QString m_file;
    QTimer m_timer;
    int m_looks = 0;
};

} // namespace

class StartFolderProbe : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "start_folder_probe.json")

public:
    QObject *create(const QString &key, const QString &specification) override
    {
        Q_UNUSED(key);
        return new StartFolderReport(specification);
    }
};

#include "start_folder_probe.moc"
