// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// What a field of PageOptions holds.
enum class FieldKind
{
    Text,     // QString
    Switch,   // bool
    FileType, // FileType, named as in the file-type table ("Graphics", ...)
    List      // QStringList
};

// One field of PageOptions: its name as the record spells it, its kind, what it holds in a few words
// of Russian (UTF-8, a command line's help) and where it lives. Exactly one member pointer is set, the
// one of its kind.
struct PageOptionField
{
    const char *name;
    FieldKind kind;
    const char *help = "";
    QString PageOptions::*text = nullptr;
    bool PageOptions::*flag = nullptr;
    FileType PageOptions::*fileType = nullptr;
    QStringList PageOptions::*list = nullptr;

    // The name in kebab case, for a command line's long option: "backColorHex" gives "back-color-hex".
    QString longOptionName() const;
};

// Every field of PageOptions, in the order the record declares them.
const QList<PageOptionField> &pageOptionFields();

// The field of that name, or of that long option name; nullptr when there is none.
const PageOptionField *findPageOptionField(QStringView name);
const PageOptionField *findPageOptionFieldByLongOption(QStringView longOptionName);
