// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/name_table.h"

#include <QStringView>

#include <vector>

// Names found again by their text: a table of names with a hash of them beside it, for looking up many
// names at once without a text or a sort of their own.
class NameIndex
{
public:
    explicit NameIndex(NameTable names);

    bool contains(QStringView name) const;

private:
    size_t slotOf(QStringView name) const;

    NameTable m_names;
    std::vector<int> m_slots; // indexes into m_names, -1 where empty; always some empty
};
