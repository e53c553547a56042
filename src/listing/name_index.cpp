// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/name_index.h"

#include <QHashFunctions>

NameIndex::NameIndex(NameTable names) : m_names(std::move(names))
{
    // At most half full, so that a name is found after a few steps.
    size_t count = 16;
    while (count < size_t(m_names.size()) * 2)
        count *= 2;
    m_slots.assign(count, -1);
    for (qsizetype i = 0; i < m_names.size(); ++i)
        m_slots[slotOf(m_names.at(i))] = int(i);
}

size_t NameIndex::slotOf(QStringView name) const
{
    const size_t mask = m_slots.size() - 1;
    size_t slot = size_t(qHash(name)) & mask;
    while (m_slots[slot] >= 0 && m_names.at(m_slots[slot]) != name)
        slot = (slot + 1) & mask;
    return slot;
}

bool NameIndex::contains(QStringView name) const
{
    return m_slots[slotOf(name)] >= 0;
}
