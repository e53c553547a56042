// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_option_fields.h"
#include "page/page_options.h"

#include <QList>
#include <QMetaType>
#include <QStringList>

// A button of the window in a table of cases, by what it sets: the check box of a switch of the page
// options, or the option button of a file type.
struct OptionButton
{
    bool PageOptions::*box = nullptr;
    FileType fileType = FileType::Graphics;

    OptionButton() = default;
    OptionButton(bool PageOptions::*switchField) : box(switchField) {}
    OptionButton(FileType type) : fileType(type) {}
};

using OptionButtons = QList<OptionButton>;
using Switches = QList<bool PageOptions::*>;

Q_DECLARE_METATYPE(OptionButtons)
Q_DECLARE_METATYPE(Switches)

// The names of the switches as the record spells them, sorted: what a failed comparison shows.
inline QStringList switchNames(const Switches &switches)
{
    QStringList names;
    for (bool PageOptions::*flag : switches) {
        for (const PageOptionField &field : pageOptionFields()) {
            if (field.kind == FieldKind::Switch && field.flag == flag)
                names << QLatin1String(field.name);
        }
    }
    names.sort();
    return names;
}
