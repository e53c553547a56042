// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/name_table.h"

void NameTable::reserve(qsizetype names, qsizetype characters)
{
    m_text.reserve(m_text.size() + size_t(characters));
    m_starts.reserve(m_starts.size() + size_t(names));
}

void NameTable::resize(qsizetype count, qsizetype characters)
{
    // Room beyond the size costs no memory until it is used, and names a watch adds later need not
    // move the table.
    m_text.reserve(size_t(characters) + size_t(characters) / 8 + 256);
    m_starts.reserve(size_t(count) + size_t(count) / 8 + 16);
    m_text.resize(size_t(characters));
    m_starts.assign(size_t(count) + 1, 0);
}
