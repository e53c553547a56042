// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "app/start_folder.h"

#include "app/folder_argument.h"
#include "listing/shown_name.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// An address of another kind than file: its scheme and "//". A single letter before a colon is a drive.
bool isOtherAddress(const QString &argument)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return scheme.match(argument).hasMatch();
}

} // namespace

StartFolder startFolder(const QString &folder, const QString &fallback)
{
    if (folder.isEmpty())
        return {fallback, QString()};

    QString path = folderArgument(folder);
    const auto noFolder = [&] {
        return StartFolder{fallback,
                           QStringLiteral("Адрес «%1» не указывает на папку. Открыта папка «%2».")
                               .arg(listing::shownName(folder), QDir::toNativeSeparators(fallback))};
    };
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        QUrl url(path);
        // A folder on another host is none of this machine's, whatever path it names.
        const bool local = url.host().isEmpty() || url.host() == QLatin1String("localhost");
        url.setHost(QString());
        const QString localPath = url.isValid() && url.isLocalFile() && local ? url.toLocalFile() : QString();
        // "file:" alone or "file:photos" name no folder: a relative path would be the working folder's.
        if (localPath.isEmpty() || QDir::isRelativePath(localPath))
            return noFolder();
        path = localPath;
    } else if (isOtherAddress(path)) {
        return noFolder();
    }
    return {QDir::cleanPath(QDir::current().absoluteFilePath(path)), QString()};
}

QString startFolderWarning(const QString &path)
{
    const QFileInfo info(path);
    const QString shown = listing::shownName(QDir::toNativeSeparators(path));
    if (!info.exists())
        return QStringLiteral("Папка «%1» не найдена.").arg(shown);
    if (!info.isDir())
        return QStringLiteral("«%1» — не папка.").arg(shown);
    return QString();
}
