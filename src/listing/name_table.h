// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <vector>

// Many names in one block of text, with no allocation per name: 100,000 file names take about as
// much memory as their characters. Names are only ever added, each keeping its index; the order of
// a list is kept beside the table, as indexes into it.
class NameTable
{
public:
    qsizetype size() const { return qsizetype(m_starts.size()) - 1; }
    bool isEmpty() const { return size() == 0; }

    QStringView at(qsizetype index) const
    {
        const Start start = m_starts[size_t(index)];
        return QStringView(m_text.data() + start, qsizetype(m_starts[size_t(index) + 1] - start));
    }
    QString string(qsizetype index) const { return at(index).toString(); }
    // The characters of all names together.
    qsizetype characterCount() const { return qsizetype(m_text.size()); }

    void append(QStringView name)
    {
        m_text.insert(m_text.end(), name.utf16(), name.utf16() + name.size());
        m_starts.push_back(Start(m_text.size()));
    }

    // Room for that many more names of that many characters in all, so that a large folder's names
    // are not moved as the table grows.
    void reserve(qsizetype names, qsizetype characters);

    // For a table filled by several threads at once: an empty table gets its size, count names of
    // characters characters in all, and each name is then put at its place, the name at index starting
    // at that character; the names put so must follow each other without a gap. Each place is written
    // by one thread only.
    void resize(qsizetype count, qsizetype characters);
    void put(qsizetype index, size_t start, QStringView name)
    {
        std::copy(name.utf16(), name.utf16() + name.size(), m_text.begin() + qsizetype(start));
        m_starts[size_t(index) + 1] = Start(start + size_t(name.size()));
    }

private:
    // Where each name starts in the text, and where the last one ends. Four bytes are enough: a table of
    // 4 Gi characters would take more memory than a list can hold.
    using Start = quint32;

    std::vector<char16_t> m_text;
    std::vector<Start> m_starts{0};
};
