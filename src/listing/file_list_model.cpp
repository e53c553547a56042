// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/file_list_model.h"

#include "listing/folder_listing.h"
#include "listing/name_order.h"

#include <utility>

FileListModel::FileListModel(QObject *parent) : QAbstractListModel(parent), m_patternText(QStringLiteral("*"))
{
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count() + (m_placeholder.isEmpty() ? 0 : 1);
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (index.row() >= count()) {
        return role == Qt::DisplayRole && index.row() == count() ? QVariant(m_placeholder) : QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // the whole name where the list is too narrow for it
        return m_names.string(m_rows[size_t(index.row())]);
    case MarkRole:
        return bool(m_marks[size_t(index.row())]);
    default:
        return QVariant();
    }
}

Qt::ItemFlags FileListModel::flags(const QModelIndex &index) const
{
    if (index.isValid() && index.row() >= count())
        return Qt::ItemNeverHasChildren;
    return QAbstractListModel::flags(index);
}

void FileListModel::setPlaceholder(const QString &text)
{
    if (text == m_placeholder)
        return;
    const int row = count();
    if (!m_placeholder.isEmpty() && !text.isEmpty()) {
        m_placeholder = text;
        emit dataChanged(index(row), index(row));
    } else if (text.isEmpty()) {
        beginRemoveRows(QModelIndex(), row, row);
        m_placeholder.clear();
        endRemoveRows();
    } else {
        beginInsertRows(QModelIndex(), row, row);
        m_placeholder = text;
        endInsertRows();
    }
}

void FileListModel::setFiles(NameTable namesInOrder, bool keepMarks)
{
    std::vector<int> rows;
    std::vector<char> marks;
    beginResetModel();
    const NameTable old = std::exchange(m_names, std::move(namesInOrder));
    matchRows(rows);
    marks.assign(rows.size(), 0);
    if (keepMarks) {
        // Both lists are in name order, so one walk finds the marked names among the new ones.
        size_t next = 0;
        for (size_t oldRow = 0; oldRow < m_rows.size(); ++oldRow) {
            if (!m_marks[oldRow])
                continue;
            const QStringView name = old.at(m_rows[oldRow]);
            while (next < rows.size() && compareNames(m_names.at(rows[next]), name) < 0)
                ++next;
            if (next < rows.size() && m_names.at(rows[next]) == name)
                marks[next] = 1;
        }
    }
    m_rows = std::move(rows);
    m_marks = std::move(marks);
    endResetModel();
}

void FileListModel::setPattern(const QString &pattern)
{
    if (pattern == m_patternText)
        return;
    m_patternText = pattern;
    m_pattern = NamePattern(pattern);
    std::vector<int> rows;
    matchRows(rows);
    std::vector<char> marks(rows.size(), 0);
    // Old and new rows both point into the same names in rising order.
    size_t oldRow = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        while (oldRow < m_rows.size() && m_rows[oldRow] < rows[row])
            ++oldRow;
        if (oldRow < m_rows.size() && m_rows[oldRow] == rows[row])
            marks[row] = m_marks[oldRow];
    }
    beginResetModel();
    m_rows = std::move(rows);
    m_marks = std::move(marks);
    endResetModel();
}

QString FileListModel::item(int row) const
{
    if (row < 0 || row >= count())
        return QString();
    return m_names.string(m_rows[size_t(row)]);
}

bool FileListModel::isMarked(int row) const
{
    return row >= 0 && row < count() && m_marks[size_t(row)];
}

void FileListModel::setMarked(int row, bool marked)
{
    if (row < 0 || row >= count() || bool(m_marks[size_t(row)]) == marked)
        return;
    m_marks[size_t(row)] = marked;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {MarkRole});
}

void FileListModel::toggleMark(int row)
{
    setMarked(row, !isMarked(row));
}

QStringList FileListModel::markedItems() const
{
    QStringList result;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_marks[row])
            result.append(m_names.string(m_rows[row]));
    }
    return result;
}

void FileListModel::markAll()
{
    setAllMarks(true);
}

void FileListModel::clearAll()
{
    setAllMarks(false);
}

void FileListModel::setAllMarks(bool marked)
{
    if (m_rows.empty())
        return;
    std::fill(m_marks.begin(), m_marks.end(), char(marked));
    emit dataChanged(index(0), index(count() - 1), {MarkRole});
}

void FileListModel::matchRows(std::vector<int> &rows) const
{
    rows = listing::matchingIndexes(m_names, m_pattern);
}
