// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

// The names of the files a page shows, in page order, without a text of their own each: a view over
// whatever holds them (the file list's table of names, a list of texts) that shares it, so the names
// stay as they were while a page is written from them on another thread. Copies are cheap.
class EntryNames
{
public:
    // What holds the names. It does not change while a view holds it.
    class Source
    {
    public:
        virtual ~Source() = default;
        virtual qsizetype size() const = 0;
        virtual QStringView at(qsizetype index) const = 0;
        // The names from first on, count of them, into out: many in one call.
        virtual void views(qsizetype first, qsizetype count, QStringView *out) const
        {
            for (qsizetype i = 0; i < count; ++i)
                out[i] = at(first + i);
        }
    };

    EntryNames() = default;
    // A view over a list of texts, which it shares.
    EntryNames(const QStringList &names); // NOLINT: a list of names is a view of them
    explicit EntryNames(std::shared_ptr<const Source> source) : m_source(std::move(source)) {}

    qsizetype size() const { return m_source ? m_source->size() : 0; }
    bool isEmpty() const { return size() == 0; }
    QStringView at(qsizetype index) const { return m_source->at(index); }
    void views(qsizetype first, qsizetype count, QStringView *out) const
    {
        m_source->views(first, count, out);
    }

    // The names at these indexes, in this order.
    EntryNames picked(std::vector<qsizetype> indexes) const;

    QStringList toStringList() const;

private:
    std::shared_ptr<const Source> m_source;
};
