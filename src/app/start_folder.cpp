// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "app/start_folder.h"

#include "app/folder_argument.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

StartFolder startFolder(const QString &folder, const QString &fallback)
{
    if (folder.isEmpty())
        return {fallback, QString()};

    QString path = folderArgument(folder);
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        QUrl url(path);
        // A folder on another host is none of this machine's, whatever path it names.
        const bool local = url.host().isEmpty() || url.host() == QLatin1String("localhost");
        url.setHost(QString());
        if (!url.isValid() || !url.isLocalFile() || !local)
            return {fallback, QStringLiteral("Адрес «%1» не указывает на папку. Открыта папка «%2».")
                                  .arg(folder, QDir::toNativeSeparators(fallback))};
        path = url.toLocalFile();
    }
    path = QDir::cleanPath(QDir::current().absoluteFilePath(path));

    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!info.exists())
        return {fallback, QStringLiteral("Папка «%1» не найдена. Открыта папка «%2».")
                              .arg(shown, QDir::toNativeSeparators(fallback))};
    if (!info.isDir())
        return {fallback, QStringLiteral("«%1» — не папка. Открыта папка «%2».")
                              .arg(shown, QDir::toNativeSeparators(fallback))};
    return {path, QString()};
}
