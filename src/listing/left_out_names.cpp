// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/left_out_names.h"

#include "listing/shown_name.h"

namespace listing {

namespace {

// Builds the message about names left out of a folder: each public function fills the folder's
// shown name into its own sentence, for files or for subfolders, and the helper here appends the
// names, with shownName escaping the bytes that are not UTF-8.
QString namesMessage(QString text, const QList<QByteArray> &names)
{
    constexpr qsizetype shown = 10;
    for (qsizetype i = 0; i < names.size() && i < shown; ++i)
        text += QStringLiteral("\n«%1»").arg(shownName(QByteArrayView(names[i])));
    // Twelve names give ten lines and a last one with 2; exactly ten give no such line.
    if (names.size() > shown)
        text += QStringLiteral("\nи ещё %1.").arg(names.size() - shown);
    return text;
}

} // namespace

QString leftOutMessage(const QString &folder, const QList<QByteArray> &names)
{
    return namesMessage(QStringLiteral("В папке «%1» есть файлы, имена которых не в кодировке UTF-8. Они не "
                                       "показаны в списке и не попадут на страницу:")
                            .arg(shownName(folder)),
                        names);
}

QString foldersLeftOutMessage(const QString &folder, const QList<QByteArray> &names)
{
    return namesMessage(QStringLiteral("В папке «%1» есть папки, имена которых не в кодировке UTF-8. Они не "
                                       "показаны в списке, и открыть их нельзя:")
                            .arg(shownName(folder)),
                        names);
}

} // namespace listing
