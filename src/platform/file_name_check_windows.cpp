// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/file_name_check.h"

#include <QStringList>

namespace platform {

namespace {

const QString forbiddenCharacters = QStringLiteral("<>:\"/\\|?*");

// The device names Windows keeps in every folder, whatever extension follows them.
bool isDeviceName(const QString &stem)
{
    static const QStringList plain = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                      QStringLiteral("NUL")};
    if (plain.contains(stem, Qt::CaseInsensitive))
        return true;
    if (stem.size() != 4)
        return false;
    const QString kind = stem.left(3).toUpper();
    const QChar digit = stem.at(3);
    return (kind == QLatin1String("COM") || kind == QLatin1String("LPT")) && digit >= QLatin1Char('1') &&
           digit <= QLatin1Char('9');
}

} // namespace

QString forbiddenFileNameReason(const QString &fileName, const QString &shownFileName)
{
    for (const QChar c : fileName) {
        if (forbiddenCharacters.contains(c))
            return QStringLiteral(
                       "Имя файла «%1» недопустимо: Windows не разрешает знак «%2» в именах файлов. "
                       "Страница не записана.")
                .arg(shownFileName, c);
        if (c.unicode() < 0x20)
            return QStringLiteral("Имя файла недопустимо: Windows не разрешает управляющие знаки (код %1) в "
                                  "именах файлов. Страница не записана.")
                .arg(c.unicode());
    }
    // The page's name is fileName + ".html"; what comes before its first dot, less trailing spaces,
    // is what Windows compares with its device names.
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    qsizetype end = stem.size();
    while (end > 0 && stem.at(end - 1) == QLatin1Char(' '))
        --end;
    if (isDeviceName(stem.left(end)))
        return QStringLiteral(
                   "Имя файла «%1» недопустимо: в Windows «%2» — имя устройства. Страница не записана.")
            .arg(shownFileName, stem.left(end).toUpper());
    return QString();
}

} // namespace platform
