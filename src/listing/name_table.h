// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Many names in one block of text, with no allocation per name: 100,000 file names take about as
// much memory as their characters.
class NameTable
{
public:
    qsizetype size() const { return qsizetype(m_starts.size()) - 1; }
    bool isEmpty() const { return size() == 0; }

    QStringView at(qsizetype index) const
    {
        const size_t start = m_starts[size_t(index)];
        return QStringView(m_text.data() + start, qsizetype(m_starts[size_t(index) + 1] - start));
    }
    QString string(qsizetype index) const { return at(index).toString(); }

    void append(QStringView name);

    // Puts the names into name order.
    void sort();

private:
    std::vector<QChar> m_text;
    std::vector<size_t> m_starts{0};
};
