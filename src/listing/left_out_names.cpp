// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/left_out_names.h"

#include <QByteArrayView>

namespace listing {

QString readableName(const QByteArray &bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        const QByteArrayView sequence = QByteArrayView(bytes).sliced(i, qMin(length, bytes.size() - i));
        if (length > 0 && sequence.size() == length && sequence.isValidUtf8()) {
            text += QString::fromUtf8(sequence);
            i += length;
        } else {
            text += QStringLiteral("\\x") +
                    QString::number(lead, 16).toUpper().rightJustified(2, QLatin1Char('0'));
            ++i;
        }
    }
    return text;
}

namespace {

QString namesMessage(QString text, const QList<QByteArray> &names)
{
    constexpr qsizetype shown = 10;
    for (qsizetype i = 0; i < names.size() && i < shown; ++i)
        text += QStringLiteral("\n«%1»").arg(readableName(names[i]));
    if (names.size() > shown)
        text += QStringLiteral("\nи ещё %1.").arg(names.size() - shown);
    return text;
}

} // namespace

QString leftOutMessage(const QString &folder, const QList<QByteArray> &names)
{
    return namesMessage(QStringLiteral("В папке «%1» есть файлы, имена которых не в кодировке UTF-8. Они не "
                                       "показаны в списке и не попадут на страницу:")
                            .arg(folder),
                        names);
}

QString foldersLeftOutMessage(const QString &folder, const QList<QByteArray> &names)
{
    return namesMessage(QStringLiteral("В папке «%1» есть папки, имена которых не в кодировке UTF-8. Они не "
                                       "показаны в списке, и открыть их нельзя:")
                            .arg(folder),
                        names);
}

} // namespace listing
