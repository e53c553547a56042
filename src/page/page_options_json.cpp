// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/page_options_json.h"

#include "page/file_types.h"
#include "page/page_option_fields.h"

#include <QJsonArray>

namespace {

// Converts between PageOptions and a JSON object, with the field table deciding which keys exist
// and which JSON type each one takes. Reading goes key by key: look up the field, check the
// value's type, then store it through the field's member pointer. The first failure is recorded as
// a reason and a key, and message() later looks the key up again to say what it needed. Writing
// walks the table instead of the object.
QString kindName(const PageOptionField *field)
{
    if (!field)
        return QString();
    switch (field->kind) {
    case FieldKind::Text:
        return QStringLiteral("text");
    case FieldKind::Switch:
        return QStringLiteral("true or false");
    case FieldKind::FileType: {
        QStringList names;
        for (const FileTypeEntry &entry : fileTypes)
            names.append(QLatin1Char('"') + QLatin1String(entry.name) + QLatin1Char('"'));
        return QStringLiteral("one of ") + names.join(QStringLiteral(", "));
    }
    case FieldKind::List:
        return QStringLiteral("a list of texts");
    }
    return QString();
}

} // namespace

QString PageOptionsJsonError::message() const
{
    switch (reason) {
    case None:
        return QString();
    case UnknownKey:
        return QStringLiteral("unknown key \"%1\"").arg(key);
    case WrongKind:
        // Both texts go in with one arg() call, so a "%2" inside the key is not taken for a
        // placeholder. "pageTitle": 5 gives: key "pageTitle" needs text.
        return QStringLiteral("key \"%1\" needs %2").arg(key, kindName(findPageOptionField(key)));
    }
    return QString();
}

// Nothing is converted: imageWidth takes "120" but not the number 120, and a switch refuses "true"
// in quotes.
bool readPageOptionField(const PageOptionField &field, const QJsonValue &value, PageOptions &options)
{
    switch (field.kind) {
    case FieldKind::Text:
        if (!value.isString())
            return false;
        options.*field.text = value.toString();
        return true;
    case FieldKind::Switch:
        if (!value.isBool())
            return false;
        options.*field.flag = value.toBool();
        return true;
    case FieldKind::FileType:
        return value.isString() && fileTypeFromName(value.toString(), options.*field.fileType);
    case FieldKind::List: {
        if (!value.isArray())
            return false;
        // Gathered apart and stored only when complete: ["a.jpg", 3] fails and leaves the old list
        // untouched, while [] succeeds and empties it.
        QStringList items;
        for (const QJsonValue item : value.toArray()) {
            if (!item.isString())
                return false;
            items.append(item.toString());
        }
        options.*field.list = items;
        return true;
    }
    }
    return false;
}

bool readPageOptionsJson(const QJsonObject &object, PageOptions &options, PageOptionsJsonError &error,
                         const QStringList &otherKeys)
{
    // Clears what an earlier call may have left, so success ends with reason None.
    error = PageOptionsJsonError();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        // Checked before the table, so a key listed here is skipped even if it is also a field
        // name.
        if (otherKeys.contains(key))
            continue;
        const PageOptionField *field = findPageOptionField(key);
        if (!field) {
            error = {PageOptionsJsonError::UnknownKey, key};
            return false;
        }
        if (!readPageOptionField(*field, it.value(), options)) {
            error = {PageOptionsJsonError::WrongKind, key};
            return false;
        }
    }
    return true;
}

QJsonObject pageOptionsToJson(const PageOptions &options)
{
    QJsonObject object;
    for (const PageOptionField &field : pageOptionFields()) {
        const QString key = QLatin1String(field.name);
        switch (field.kind) {
        case FieldKind::Text:
            object.insert(key, options.*field.text);
            break;
        case FieldKind::Switch:
            object.insert(key, options.*field.flag);
            break;
        case FieldKind::FileType:
            // Stored by name, not by enum number, so reordering FileType does not change what is
            // written.
            object.insert(key, QLatin1String(fileTypeEntry(options.*field.fileType).name));
            break;
        case FieldKind::List:
            object.insert(key, QJsonArray::fromStringList(options.*field.list));
            break;
        }
    }
    return object;
}
