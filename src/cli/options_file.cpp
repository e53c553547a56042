// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/options_file.h"

#include "cli/command_line.h"
#include "page/file_types.h"
#include "page/page_option_fields.h"
#include "page/page_options_json.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Larger records than this are no record of page options; reading one whole would only use up memory.
constexpr qint64 largestOptionsFile = 64 * 1024 * 1024;

QString expected(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text:
        return QStringLiteral("текст");
    case FieldKind::Switch:
        return QStringLiteral("true или false");
    case FieldKind::FileType: {
        QStringList names;
        for (const FileTypeEntry &entry : fileTypes)
            names.append(QLatin1Char('"') + QLatin1String(entry.name) + QLatin1Char('"'));
        return QStringLiteral("одно из ") + names.join(QStringLiteral(", "));
    }
    case FieldKind::List:
        return QStringLiteral("список текстов");
    }
    return QString();
}

} // namespace

QString readOptionsFile(const QString &path, cli::CommandLine &line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("не удалось прочитать «%1»: %2").arg(path, file.errorString());
    if (file.size() > largestOptionsFile)
        return QStringLiteral("«%1» больше %2 МБ").arg(path).arg(largestOptionsFile / (1024 * 1024));
    const QByteArray data = file.read(largestOptionsFile + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("не удалось прочитать «%1»: %2").arg(path, file.errorString());
    if (data.size() > largestOptionsFile)
        return QStringLiteral("«%1» больше %2 МБ").arg(path).arg(largestOptionsFile / (1024 * 1024));

    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(data, &parseError);
    // Qt reads no text or number on its own as a document; such a file is JSON all the same, only
    // not a record.
    const bool objectStart = data.trimmed().startsWith('{');
    if (parseError.error != QJsonParseError::NoError && objectStart)
        return QStringLiteral("«%1» не JSON: %2 (байт %3)")
            .arg(path, parseError.errorString())
            .arg(parseError.offset);
    if (!objectStart || !json.isObject())
        return QStringLiteral("в «%1» не объект JSON: нужна запись {\"ключ\": значение, ...}").arg(path);

    const QJsonObject object = json.object();
    PageOptions options = line.options;
    PageOptionsJsonError error;
    if (!readPageOptionsJson(object, options, error)) {
        if (error.reason == PageOptionsJsonError::UnknownKey)
            return QStringLiteral("в «%1» неизвестный ключ «%2»").arg(path, error.key.left(200));
        return QStringLiteral("в «%1» у ключа «%2» значение не того вида: нужно %3")
            .arg(path, error.key, expected(findPageOptionField(error.key)->kind));
    }
    line.options = options;
    if (object.contains(QLatin1String("folder")))
        line.folderGiven = true;
    if (!options.selectedEntries.isEmpty())
        line.names = options.selectedEntries;
    return QString();
}

QByteArray optionsFileText(const cli::CommandLine &line)
{
    PageOptions options = line.options;
    options.selectedEntries = line.names;
    QJsonObject object = pageOptionsToJson(options);
    // Without FOLDER the record names none, so that reading it back asks for one again.
    if (!line.folderGiven)
        object.remove(QLatin1String("folder"));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}
