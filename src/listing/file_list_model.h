// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/name_pattern.h"
#include "listing/name_table.h"

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

// The files of one folder and a mark per listed item. All the folder's file names are held, so a
// new pattern filters them again without reading the disk; the rows are the names that match.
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
    // before and after keep their marks; otherwise no item is marked.
    void setFiles(NameTable namesInOrder, bool keepMarks);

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

private:
    void setAllMarks(bool marked);
    // The rows of the names that match the pattern, none marked.
    void matchRows(std::vector<int> &rows) const;

    NameTable m_names; // every file of the folder, in name order
    QString m_patternText;
    NamePattern m_pattern;
    std::vector<int> m_rows;   // the listed items: indexes into m_names, rising
    std::vector<char> m_marks; // one per row
    QString m_placeholder;
};
