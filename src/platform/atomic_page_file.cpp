// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/atomic_page_file.h"

#include <QBuffer>
#include <QRandomGenerator>

#include <algorithm>

namespace platform::atomic_file {

// An empty result lets the store go on; storeFileAtomically returns any other text before it
// creates a temporary file.
QString refusal(NameKind kind)
{
    switch (kind) {
    case NameKind::Folder:
        return QStringLiteral("Под этим именем уже есть папка; программа её не заменяет.");
    case NameKind::Device:
        return QStringLiteral("Под этим именем уже есть файл устройства; программа его не заменяет.");
    case NameKind::Pipe:
        return QStringLiteral("Под этим именем уже есть именованный канал; программа его не заменяет.");
    case NameKind::Socket:
        return QStringLiteral("Под этим именем уже есть сокет; программа его не заменяет.");
    case NameKind::Other:
        return QStringLiteral("Под этим именем уже есть особый файл; программа его не заменяет.");
    // These kinds share the empty text, so a kind that could not be told is not refused here.
    case NameKind::Missing:
    case NameKind::File:
    case NameKind::Link:
    case NameKind::Unknown:
        break;
    }
    return QString();
}

QString noRoom(qint64 needed, qint64 free)
{
    return QStringLiteral("Недостаточно места на диске: нужно %1 байт, свободно %2 байт.")
        .arg(needed)
        .arg(free);
}

QString notRestored(const QString &failure, const QString &restoreFailure)
{
    // Both texts go in with one call, so a "%2" inside the first failure's text is not taken for a
    // placeholder.
    return QStringLiteral("%1 Прежнее содержимое файла записать обратно не удалось: %2")
        .arg(failure, restoreFailure);
}

QString randomName(QStringView nameLetters)
{
    QString name = QString::fromLatin1(temporaryPrefix);
    // bounded() excludes its upper limit, so 62 letters give indexes 0 to 61; nameLetters must not
    // be empty. Whether the name is free shows only when the caller tries to take it.
    for (int i = 0; i < randomLetters; ++i)
        name += nameLetters[QRandomGenerator::global()->bounded(int(nameLetters.size()))];
    return name;
}

QStringList leftoverNames(const Leftovers &leftovers, const std::function<QStringList()> &readFolder,
                          QStringView nameLetters)
{
    if (!leftovers.provesOurs)
        return {};
    // A candidate list that is present but empty still counts as given, and the folder is not
    // read.
    const QStringList candidates = leftovers.candidates ? *leftovers.candidates : readFolder();
    const QLatin1String prefix(temporaryPrefix);
    QStringList names;
    for (const QString &candidate : candidates) {
        // With the 9 characters of ".orvanta-" and 6 letters, only names of 15 characters pass.
        // The caller still has to check the file itself before removing it.
        if (candidate.size() != prefix.size() + randomLetters || !candidate.startsWith(prefix))
            continue;
        const QStringView letters = QStringView(candidate).sliced(prefix.size());
        if (std::all_of(letters.begin(), letters.end(),
                        [&](QChar letter) { return nameLetters.contains(letter); }))
            names.append(candidate);
    }
    return names;
}

// On failure the bytes may be incomplete, so the caller must look at *error first; success sets it
// to the empty text.
QByteArray inMemory(const FileContent &content, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    *error = content(buffer);
    buffer.close();
    return bytes;
}

} // namespace platform::atomic_file
