// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/entry_names.h"

namespace {

// Holds the two sources a view can stand on: a list of texts, and a choice of indexes into another
// view. Each keeps its own shared copy of what it reads, so a view stays valid after the caller's
// list or view is gone.
class ListSource : public EntryNames::Source
{
public:
    explicit ListSource(const QStringList &names) : m_names(names) {}
    qsizetype size() const override { return m_names.size(); }
    QStringView at(qsizetype index) const override { return m_names.at(index); }

private:
    QStringList m_names;
};

class PickedSource : public EntryNames::Source
{
public:
    PickedSource(EntryNames names, std::vector<qsizetype> indexes)
        : m_names(std::move(names)), m_indexes(std::move(indexes))
    {
    }
    qsizetype size() const override { return qsizetype(m_indexes.size()); }
    // With indexes {4, 2}, at(0) gives name 4 of the view below; each index must be within that
    // view's size.
    QStringView at(qsizetype index) const override { return m_names.at(m_indexes[size_t(index)]); }

private:
    EntryNames m_names;
    std::vector<qsizetype> m_indexes;
};

} // namespace

EntryNames::EntryNames(const QStringList &names) : m_source(std::make_shared<ListSource>(names)) {}

EntryNames EntryNames::picked(std::vector<qsizetype> indexes) const
{
    return EntryNames(std::make_shared<PickedSource>(*this, std::move(indexes)));
}

QStringList EntryNames::toStringList() const
{
    QStringList names;
    names.reserve(size());
    // Copies each name's characters, so the list no longer depends on the source.
    for (qsizetype i = 0; i < size(); ++i)
        names.append(at(i).toString());
    return names;
}
