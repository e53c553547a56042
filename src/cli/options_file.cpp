// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/options_file.h"

#include "cli/command_line.h"
#include "listing/shown_name.h"
#include "page/file_types.h"
#include "page/page_option_fields.h"
#include "page/page_options_json.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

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

// Every U+FEFF inside a string of the JSON text as the escape \ufeff. Qt's parser drops the character
// where it starts a string, as it would a byte order mark, and a text or a name may start with it; the
// escape it keeps. One outside the strings (a mark before the record) stays as it is. Where given,
// escapes gets the place in the result where each escape ends.
QByteArray markEscapedInStrings(const QByteArray &json, std::vector<qsizetype> *escapes = nullptr)
{
    static const QByteArray mark("\xEF\xBB\xBF");
    QByteArray out;
    out.reserve(json.size());
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString && !escaped && QByteArrayView(json).sliced(i).startsWith(mark)) {
            out += "\\ufeff";
            if (escapes)
                escapes->push_back(out.size());
            i += mark.size() - 1;
            continue;
        }
        out += c;
        if (escaped)
            escaped = false;
        else if (inString && c == '\\')
            escaped = true;
        else if (c == '"')
            inString = !inString;
    }
    return out;
}

} // namespace

QString readOptionsFile(const QString &path, cli::CommandLine &line)
{
    const QString shown = listing::shownName(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("не удалось прочитать «%1»: %2").arg(shown, file.errorString());
    if (file.size() > largestOptionsFile)
        return QStringLiteral("«%1» больше %2 МБ").arg(shown).arg(largestOptionsFile / (1024 * 1024));
    const QByteArray data = file.read(largestOptionsFile + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("не удалось прочитать «%1»: %2").arg(shown, file.errorString());
    if (data.size() > largestOptionsFile)
        return QStringLiteral("«%1» больше %2 МБ").arg(shown).arg(largestOptionsFile / (1024 * 1024));

    QJsonParseError parseError;
    std::vector<qsizetype> escapes;
    const QJsonDocument json = QJsonDocument::fromJson(markEscapedInStrings(data, &escapes), &parseError);
    // The place of an error in the file itself: each escape before it is three bytes longer than its mark.
    qsizetype errorOffset = parseError.offset;
    for (const qsizetype end : escapes) {
        if (end <= parseError.offset)
            errorOffset -= 3;
    }
    // Qt reads no text or number on its own as a document; such a file is JSON all the same, only
    // not a record.
    const bool objectStart = data.trimmed().startsWith('{');
    if (parseError.error != QJsonParseError::NoError && objectStart)
        return QStringLiteral("«%1» не JSON: %2 (байт %3)")
            .arg(shown, parseError.errorString())
            .arg(errorOffset);
    if (!objectStart || !json.isObject())
        return QStringLiteral("в «%1» не объект JSON: нужна запись {\"ключ\": значение, ...}").arg(shown);

    const QJsonObject object = json.object();
    PageOptions options = line.options;
    PageOptionsJsonError error;
    if (!readPageOptionsJson(object, options, error)) {
        if (error.reason == PageOptionsJsonError::UnknownKey)
            return QStringLiteral("в «%1» неизвестный ключ «%2»")
                .arg(shown, listing::shownName(error.key.left(200)));
        return QStringLiteral("в «%1» у ключа «%2» значение не того вида: нужно %3")
            .arg(shown, listing::shownName(error.key), expected(findPageOptionField(error.key)->kind));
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
    return markEscapedInStrings(QJsonDocument(object).toJson(QJsonDocument::Indented));
}
