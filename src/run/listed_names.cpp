// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/listed_names.h"

#include "listing/name_table.h"

namespace run {

namespace {

// Gives a page its entries out of a shared name table through a list of indexes. With indexes {4,
// 1}, entry 0 is the table's name 4 and entry 1 its name 1. The source shares ownership of the
// table, which therefore lives at least as long as the source.
class TableSource : public EntryNames::Source
{
public:
    TableSource(std::shared_ptr<const NameTable> names, std::vector<int> indexes)
        : m_names(std::move(names)), m_indexes(std::move(indexes))
    {
    }
    qsizetype size() const override { return qsizetype(m_indexes.size()); }
    QStringView at(qsizetype index) const override { return m_names->at(m_indexes[size_t(index)]); }
    void views(qsizetype first, qsizetype count, QStringView *out) const override
    {
        const NameTable &names = *m_names;
        // With first 2, out[0] gets entry 2; first + count must not pass size().
        const int *indexes = m_indexes.data() + first;
        for (qsizetype i = 0; i < count; ++i)
            out[i] = names.at(indexes[i]);
    }

private:
    std::shared_ptr<const NameTable> m_names;
    std::vector<int> m_indexes;
};

} // namespace

EntryNames listedNames(std::shared_ptr<const NameTable> names, std::vector<int> indexes)
{
    return EntryNames(std::make_shared<TableSource>(std::move(names), std::move(indexes)));
}

} // namespace run
