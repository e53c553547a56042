/*
 * A list model of file names with a mark on each row, filtered by a name pattern. The full sorted
 * list stays in m_names; m_rows holds, for each visible row, the index of its name there, and
 * m_marks runs parallel to m_rows. New files or a new pattern go through relist(), which rebuilds
 * both and carries the marks over by name. A mark exists only for a visible row, so a name that
 * the pattern hides loses its mark for good.
 */
#include "window/file_list_model.h"

#include "window/name_order.h"

FileListModel::FileListModel(QObject *parent) : QAbstractListModel(parent), m_patternText(QStringLiteral("*"))
{
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a row has no children.
    return parent.isValid() ? 0 : count();
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return m_names.at(m_rows[size_t(index.row())]);
    case MarkRole:
        // Marks are stored as char, so the conversion makes the variant hold a bool.
        return bool(m_marks[size_t(index.row())]);
    default:
        return QVariant();
    }
}

void FileListModel::setFiles(QStringList namesInOrder, bool keepMarks)
{
    // Collected before m_names is replaced, since markedItems() reads the names through the old
    // m_rows.
    const QStringList marked = keepMarks ? markedItems() : QStringList();
    m_names = std::move(namesInOrder);
    relist(marked);
}

void FileListModel::setPattern(const QString &pattern)
{
    if (pattern == m_patternText)
        return;
    const QStringList marked = markedItems();
    m_patternText = pattern;
    m_pattern = NamePattern(pattern);
    relist(marked);
}

QString FileListModel::item(int row) const
{
    if (row < 0 || row >= count())
        return QString();
    return m_names.at(m_rows[size_t(row)]);
}

bool FileListModel::isMarked(int row) const
{
    return row >= 0 && row < count() && m_marks[size_t(row)];
}

void FileListModel::setMarked(int row, bool marked)
{
    // A mark that already has this value sends no dataChanged.
    if (row < 0 || row >= count() || bool(m_marks[size_t(row)]) == marked)
        return;
    m_marks[size_t(row)] = marked;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {MarkRole});
}

void FileListModel::toggleMark(int row)
{
    // For a row out of range isMarked() gives false and setMarked() then ignores the call.
    setMarked(row, !isMarked(row));
}

QStringList FileListModel::markedItems() const
{
    QStringList result;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_marks[row])
            result.append(m_names.at(m_rows[row]));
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
    // An empty list has no first and last index to report.
    if (m_rows.empty())
        return;
    std::fill(m_marks.begin(), m_marks.end(), char(marked));
    emit dataChanged(index(0), index(count() - 1), {MarkRole});
}

void FileListModel::relist(const QStringList &markedInOrder)
{
    beginResetModel();
    m_rows.clear();
    m_marks.clear();
    qsizetype nextMarked = 0;
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        const QString &name = m_names.at(i);
        // A name left out here does not advance the walk through the marked names; the next
        // visible one catches up.
        if (!m_pattern.matches(name))
            continue;
        // Both lists are in name order, so one walk finds the marked names among the new ones.
        bool marked = false;
        // With "b" and "d" marked and the names "a", "c", "d": at "a" the walk stops at "b"; at
        // "c" it passes "b", which is gone, and stops at "d"; at "d" it finds the match.
        while (nextMarked < markedInOrder.size()) {
            const int order = compareNames(markedInOrder.at(nextMarked), name);
            if (order > 0)
                break;
            // Passed on a match too, so one old mark is used for one name.
            ++nextMarked;
            if (order == 0) {
                marked = true;
                break;
            }
        }
        m_rows.push_back(int(i));
        m_marks.push_back(char(marked));
    }
    endResetModel();
}
