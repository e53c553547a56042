// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/name_table.h"

void NameTable::reserve(qsizetype names, qsizetype characters)
{
    m_text.reserve(m_text.size() + size_t(characters));
    m_starts.reserve(m_starts.size() + size_t(names));
}

void NameTable::resize(qsizetype count, qsizetype characters)
{
    m_text.resize(size_t(characters));
    m_starts.assign(size_t(count) + 1, 0);
}
