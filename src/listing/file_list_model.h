// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/name_pattern.h"
#include "listing/name_table.h"

#include <QAbstractListModel>
#include <QStringList>

#include <memory>
#include <vector>

namespace listing {
struct FolderChanges;
}

// The files of one folder and a mark per listed item. All the folder's file names are held, so a
// new pattern filters them again without reading the disk; the rows are the names that match. The
// names that a watch tells have come or gone join or leave the list in its order, and a file that comes
// back under the name of one marked before it went is marked again.
class FileListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        MarkRole = Qt::UserRole + 1 // bool: the item's mark
    };

    explicit FileListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // A row after the items that is no item: shown disabled, never marked and not counted, to say
    // why the list is empty for now. Empty: no such row.
    void setPlaceholder(const QString &text);
    QString placeholder() const { return m_placeholder; }

    // Replaces the folder's file names, which must be in name order. With keepMarks the items listed
    // before and after keep their marks, and the marked ones that are not there any more count as gone
    // (goneMarked()); otherwise no item is marked and none is gone.
    void setFiles(NameTable namesInOrder, bool keepMarks);

    // Takes in what a watch of the folder told.
    void applyChanges(const listing::FolderChanges &changes);

    // Lists the names that match; items that stay listed keep their marks.
    void setPattern(const QString &pattern);
    QString pattern() const { return m_patternText; }

    int count() const { return int(m_rows.size()); }
    QString item(int row) const;
    bool isMarked(int row) const;
    void setMarked(int row, bool marked);
    void toggleMark(int row);
    QStringList markedItems() const;
    void markAll();
    void clearAll();

    // The names the list holds, shared: the list copies them before it changes them, so a page
    // written from them on another thread sees them as they were. With the indexes of the marked items
    // in it, in list order.
    std::shared_ptr<const NameTable> names() const { return m_names; }
    std::vector<int> markedIndexes() const;

    // The names that were marked when they left the folder (since it was read, as a watch told or a
    // new read found), in list order; forgetGone() forgets them.
    QStringList goneMarked() const { return m_goneMarked; }
    void forgetGone() { m_goneMarked.clear(); }

    // Whether the folder holds a file of that name, listed or not.
    bool holds(QStringView name) const;
    // The folder's files whose names begin with the prefix, as it is written.
    QStringList namesStartingWith(QStringView prefix) const;

private:
    void setAllMarks(bool marked);
    // Where the name stands among the folder's names (m_order) or the listed ones (m_rows): the first
    // place whose name does not come before it.
    size_t placeIn(const std::vector<int> &indexes, QStringView name) const;
    bool isAt(const std::vector<int> &indexes, size_t place, QStringView name) const;
    NameTable &ownNames();
    void noteGone(const QString &name);
    bool takeGone(QStringView name);
    // The table indexes of those of the names that the folder's order holds.
    std::vector<int> indexesOf(const QStringList &names) const;
    // The mark of each name of the table, by its index.
    std::vector<char> marksByIndex() const;
    // The folder's order with one name less or more: its index in the table, or -1 if it was there.
    void removeFromOrder(const QString &name);
    int addToOrder(const QString &name);
    // The names that came added to the table and merged into the folder's order, the gone ones taken
    // out, in one pass: the indexes of those that came, in name order.
    std::vector<int> mergeIntoOrder(const QStringList &added, const std::vector<int> &goneIndexes);
    // The listed row of a name taken out, or put in where the pattern lists it; each a row change.
    void removeRow(const QString &name);
    void addRow(int index);
    // Lists the folder's order anew through the pattern, with the marks given by index: a reset.
    void relist(const std::vector<char> &markedByIndex);
    void applyMany(const QStringList &added, const QStringList &removed);

    std::shared_ptr<NameTable> m_names; // every name read or told since, in no order beyond the first read
    std::vector<int> m_order;           // the folder's files now: indexes into m_names, in name order
    QString m_patternText;
    NamePattern m_pattern;
    std::vector<int> m_rows;   // the listed items: indexes into m_names, in name order
    std::vector<char> m_marks; // one per row
    QStringList m_goneMarked;  // in name order
    QString m_placeholder;
};
