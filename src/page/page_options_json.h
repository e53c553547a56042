// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

struct PageOptionField;

// Why a JSON object could not be read into PageOptions.
struct PageOptionsJsonError
{
    enum Reason
    {
        None,
        UnknownKey, // no field has that name
        WrongKind   // the value is not of the field's kind (or names no file type)
    };
    Reason reason = None;
    QString key;

    // "unknown key "x"" or "key "x" needs text" (a switch, a file type name, a list of texts).
    QString message() const;
};

// Sets the fields that the object names, by their names in the record ("pageTitle": "...", "fileType":
// "Html", "insertDate": true, "selectedEntries": ["a.jpg"]); fields it does not name keep their value.
// Keys in otherKeys are left to the caller. Stops at the first unknown key or value of the wrong kind
// and says which in error; options may then hold some of the values already read.
bool readPageOptionsJson(const QJsonObject &object, PageOptions &options, PageOptionsJsonError &error,
                         const QStringList &otherKeys = {});

// Sets one field from a JSON value; false when the value is not of the field's kind.
bool readPageOptionField(const PageOptionField &field, const QJsonValue &value, PageOptions &options);

// Every field of the record by its name.
QJsonObject pageOptionsToJson(const PageOptions &options);
