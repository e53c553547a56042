// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/name_table.h"

#include "listing/name_order.h"

void NameTable::append(QStringView name)
{
    m_text.insert(m_text.end(), name.begin(), name.end());
    m_starts.push_back(m_text.size());
}

void NameTable::sort()
{
    const std::vector<qsizetype> order = nameOrder(size(), [this](qsizetype i) { return at(i); });
    NameTable sorted;
    sorted.m_text.reserve(m_text.size());
    sorted.m_starts.reserve(m_starts.size());
    for (qsizetype index : order)
        sorted.append(at(index));
    *this = std::move(sorted);
}
