// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/file_list_model.h"

#include "listing/folder_listing.h"
#include "listing/folder_watch.h"
#include "listing/name_order.h"

#include <QSet>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Changes of more rows than this come as a new list, not row by row.
constexpr qsizetype rowByRow = 64;

// Room for a few more, which costs no memory until it is used: a list of 100,000 names that a watch
// adds one to is not moved, nor does it take twice its memory.
template <typename T> void keepRoom(std::vector<T> &items)
{
    // Grows only when the next insert would not fit: a full vector of 100,000 gets room for
    // 112,516, an empty one for 16. Call it before each insert, since a full vector would
    // otherwise grow by the library's own larger factor.
    if (items.size() == items.capacity())
        items.reserve(items.size() + items.size() / 8 + 16);
}

} // namespace

// The table exists from the start, so the other methods read m_names without a null check. The
// text "*" stands for the default pattern: a first setPattern("*") returns early and leaves that
// one in use.
FileListModel::FileListModel(QObject *parent)
    : QAbstractListModel(parent), m_names(std::make_shared<NameTable>()), m_patternText(QStringLiteral("*"))
{
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    // The placeholder is counted here but not in count(), so a view may ask for row count(), which
    // has no entry in m_rows or m_marks.
    return parent.isValid() ? 0 : count() + (m_placeholder.isEmpty() ? 0 : 1);
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Must come before the lookups below: the placeholder's row is one past the end of both
    // vectors.
    if (index.row() >= count()) {
        return role == Qt::DisplayRole && index.row() == count() ? QVariant(m_placeholder) : QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // the whole name where the list is too narrow for it
        return m_names->string(m_rows[size_t(index.row())]);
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
    // The placeholder stands right behind the items. Since rowCount() reads m_placeholder, the
    // text may turn empty or non-empty only between the begin and end calls; a change from one
    // text to another moves no row.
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

// A binary search, so the indexes must be in compareNames order. Gives indexes.size() when every
// name comes before the wanted one; isAt() tells whether the place found really has the name.
size_t FileListModel::placeIn(const std::vector<int> &indexes, QStringView name) const
{
    const NameTable &names = *m_names;
    return size_t(std::lower_bound(indexes.begin(), indexes.end(), name,
                                   [&names](int index, QStringView wanted) {
                                       return compareNames(names.at(index), wanted) < 0;
                                   }) -
                  indexes.begin());
}

bool FileListModel::isAt(const std::vector<int> &indexes, size_t place, QStringView name) const
{
    return place < indexes.size() && m_names->at(indexes[place]) == name;
}

// Call this before any append. The copy keeps each name at its position, so the indexes in m_order
// and m_rows hold for it too.
NameTable &FileListModel::ownNames()
{
    // A run may be writing a page from the names on another thread: it keeps the table it has.
    if (m_names.use_count() > 1)
        m_names = std::make_shared<NameTable>(*m_names);
    return *m_names;
}

// Keeps m_goneMarked sorted and free of duplicates, which the binary search here and in takeGone()
// relies on.
void FileListModel::noteGone(const QString &name)
{
    const auto place = std::lower_bound(m_goneMarked.begin(), m_goneMarked.end(), name, nameLess);
    if (place == m_goneMarked.end() || *place != name)
        m_goneMarked.insert(place, name);
}

// Answers true once per noted name: the mark passes to the caller, who has to set it on the row.
bool FileListModel::takeGone(QStringView name)
{
    const auto place = std::lower_bound(m_goneMarked.begin(), m_goneMarked.end(), name, nameLess);
    if (place == m_goneMarked.end() || *place != name)
        return false;
    m_goneMarked.erase(place);
    return true;
}

void FileListModel::setFiles(NameTable namesInOrder, bool keepMarks)
{
    auto names = std::make_shared<NameTable>(std::move(namesInOrder));
    // The names come sorted, so the order is simply 0, 1, 2 and so on; only names appended later
    // break that.
    std::vector<int> order(size_t(names->size()));
    std::iota(order.begin(), order.end(), 0);
    keepRoom(order);
    std::vector<int> rows = listing::matchingIndexes(*names, m_pattern);
    keepRoom(rows);
    std::vector<char> marks(rows.size(), 0);
    keepRoom(marks);
    if (keepMarks) {
        // Both lists are in name order, so one walk finds the marked names among the new ones.
        size_t next = 0;
        // Runs while m_rows and m_names are still the old ones. With a and c marked before and b
        // and c listed now: a stops at b, differs and is noted as gone; c moves next on to row 1
        // and marks it. next never has to go back.
        for (size_t oldRow = 0; oldRow < m_rows.size(); ++oldRow) {
            if (!m_marks[oldRow])
                continue;
            const QStringView name = m_names->at(m_rows[oldRow]);
            while (next < rows.size() && compareNames(names->at(rows[next]), name) < 0)
                ++next;
            if (next < rows.size() && names->at(rows[next]) == name)
                marks[next] = 1;
            else
                noteGone(name.toString());
        }
        // Marked files that went and are back.
        for (size_t row = 0; row < rows.size() && !m_goneMarked.isEmpty(); ++row) {
            if (takeGone(names->at(rows[row])))
                marks[row] = 1;
        }
    } else {
        m_goneMarked.clear();
    }
    // All is worked out beforehand, so rows, marks and table change together inside the reset.
    beginResetModel();
    m_names = std::move(names);
    m_order = std::move(order);
    m_rows = std::move(rows);
    m_marks = std::move(marks);
    endResetModel();
}

// Drops what changes nothing, then picks a way by size. With 3 listed and 200 hidden names added,
// rows is 3, so the view gets single row changes, while the order takes all 203 in one merge.
void FileListModel::applyChanges(const listing::FolderChanges &changes)
{
    QStringList added;
    QStringList removed;
    qsizetype rows = 0;
    for (const QString &name : changes.removed) {
        // A name the folder does not hold is skipped, so it does not count towards the limit.
        if (holds(name)) {
            removed.append(name);
            rows += m_pattern.matches(name) ? 1 : 0;
        }
    }
    // A name that went and came again is added after it is removed.
    const QSet<QString> going(removed.cbegin(), removed.cend());
    for (const QString &name : changes.added) {
        // A file replaced under its own name passes here although it is still held. Its mark is
        // noted when the old row goes and taken back when the new one comes.
        if (!holds(name) || going.contains(name)) {
            added.append(name);
            rows += m_pattern.matches(name) ? 1 : 0;
        }
    }
    if (rows > rowByRow) {
        applyMany(added, removed);
        return;
    }
    // Few listed rows change: those row by row. The folder's order holds the names the pattern hides
    // too; many names come into it, or leave it, in one pass.
    for (const QString &name : removed)
        removeRow(name);
    // The indexes are looked up before the merge, while m_order still holds the names that went.
    if (added.size() + removed.size() > rowByRow) {
        for (const int index : mergeIntoOrder(added, indexesOf(removed)))
            addRow(index);
        return;
    }
    for (const QString &name : removed)
        removeFromOrder(name);
    for (const QString &name : added) {
        const int index = addToOrder(name);
        // The index is -1 when the name is already in the order, as when it was told twice; a
        // second row would then be wrong.
        if (index >= 0)
            addRow(index);
    }
}

std::vector<int> FileListModel::indexesOf(const QStringList &names) const
{
    std::vector<int> indexes;
    indexes.reserve(size_t(names.size()));
    for (const QString &name : names) {
        const size_t place = placeIn(m_order, name);
        if (isAt(m_order, place, name))
            indexes.push_back(m_order[place]);
    }
    return indexes;
}

// Names that are not listed get 0. The result fits the table as it is now; names appended later
// lie beyond its end.
std::vector<char> FileListModel::marksByIndex() const
{
    std::vector<char> marked(size_t(m_names->size()), 0);
    for (size_t row = 0; row < m_rows.size(); ++row)
        marked[size_t(m_rows[row])] = m_marks[row];
    return marked;
}

// Only the index goes. The name stays in the table, because taking it out would shift the indexes
// after it.
void FileListModel::removeFromOrder(const QString &name)
{
    const size_t place = placeIn(m_order, name);
    if (isAt(m_order, place, name))
        m_order.erase(m_order.begin() + qsizetype(place));
}

int FileListModel::addToOrder(const QString &name)
{
    const size_t place = placeIn(m_order, name);
    if (isAt(m_order, place, name))
        return -1;
    NameTable &names = ownNames();
    names.append(name);
    const int index = int(names.size() - 1);
    keepRoom(m_order);
    m_order.insert(m_order.begin() + qsizetype(place), index);
    return index;
}

std::vector<int> FileListModel::mergeIntoOrder(const QStringList &added, const std::vector<int> &goneIndexes)
{
    // Sized before the arrivals are appended, so it covers old names only. If b at index 1 of 5
    // goes and comes back, it returns as index 5: the merge holds both, and only 1 is taken out.
    std::vector<char> gone(size_t(m_names->size()), 0);
    for (const int index : goneIndexes)
        gone[size_t(index)] = 1;
    QStringList arrived = added;
    // std::merge needs both sides in the same order.
    sortNames(arrived);
    NameTable &names = ownNames();
    std::vector<int> arrivals;
    arrivals.reserve(size_t(arrived.size()));
    for (const QString &name : arrived) {
        names.append(name);
        arrivals.push_back(int(names.size() - 1));
    }

    std::vector<int> order;
    order.reserve(m_order.size() + arrivals.size());
    std::merge(m_order.begin(), m_order.end(), arrivals.begin(), arrivals.end(), std::back_inserter(order),
               [&names](int x, int y) { return compareNames(names.at(x), names.at(y)) < 0; });
    order.erase(
        std::remove_if(order.begin(), order.end(),
                       [&gone](int index) { return size_t(index) < gone.size() && gone[size_t(index)]; }),
        order.end());
    m_order = std::move(order);
    return arrivals;
}

void FileListModel::removeRow(const QString &name)
{
    const size_t row = placeIn(m_rows, name);
    if (!isAt(m_rows, row, name))
        return;
    // Noted before the erase below, which loses the mark.
    if (m_marks[row])
        noteGone(name);
    beginRemoveRows(QModelIndex(), int(row), int(row));
    m_rows.erase(m_rows.begin() + qsizetype(row));
    m_marks.erase(m_marks.begin() + qsizetype(row));
    endRemoveRows();
}

// The name must already be in the table. One the pattern hides returns before takeGone(), so its
// noted mark is kept.
void FileListModel::addRow(int index)
{
    const QStringView name = m_names->at(index);
    if (!m_pattern.matches(name))
        return;
    const size_t row = placeIn(m_rows, name);
    const bool marked = takeGone(name);
    keepRoom(m_rows);
    keepRoom(m_marks);
    beginInsertRows(QModelIndex(), int(row), int(row));
    m_rows.insert(m_rows.begin() + qsizetype(row), index);
    m_marks.insert(m_marks.begin() + qsizetype(row), char(marked));
    endInsertRows();
}

void FileListModel::relist(const std::vector<char> &markedByIndex)
{
    beginResetModel();
    m_rows.clear();
    m_marks.clear();
    for (const int index : m_order) {
        if (m_pattern.matches(m_names->at(index))) {
            m_rows.push_back(index);
            m_marks.push_back(size_t(index) < markedByIndex.size() ? markedByIndex[size_t(index)] : 0);
        }
    }
    endResetModel();
}

// The order of steps matters: marks are read while the rows are still the old ones, and marks of
// gone names are noted before arrivals ask for them. A marked file at index 3 that is replaced
// thus hands its mark to its new index.
void FileListModel::applyMany(const QStringList &added, const QStringList &removed)
{
    std::vector<char> marked = marksByIndex();
    const std::vector<int> goneIndexes = indexesOf(removed);
    for (const int index : goneIndexes) {
        if (marked[size_t(index)])
            noteGone(m_names->string(index));
    }
    const std::vector<int> arrivals = mergeIntoOrder(added, goneIndexes);
    marked.resize(size_t(m_names->size()), 0);
    for (const int index : arrivals)
        marked[size_t(index)] = char(takeGone(m_names->at(index)));
    relist(marked);
}

// Only listed rows have marks, so an item the new pattern hides loses its mark and is not noted as
// gone. A marked a.txt hidden by *.cpp comes back unmarked under "*".
void FileListModel::setPattern(const QString &pattern)
{
    if (pattern == m_patternText)
        return;
    m_patternText = pattern;
    m_pattern = NamePattern(pattern);
    // Old and new rows both follow the folder's names in name order; a mark goes with its name.
    relist(marksByIndex());
}

QString FileListModel::item(int row) const
{
    if (row < 0 || row >= count())
        return QString();
    return m_names->string(m_rows[size_t(row)]);
}

bool FileListModel::isMarked(int row) const
{
    return row >= 0 && row < count() && m_marks[size_t(row)];
}

void FileListModel::setMarked(int row, bool marked)
{
    // Also keeps the placeholder's row from being marked, and sends no signal when the mark stays
    // as it is.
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
            result.append(m_names->string(m_rows[row]));
    }
    return result;
}

// The indexes fit the table that names() gives at the same time; after setFiles() they would point
// into another one.
std::vector<int> FileListModel::markedIndexes() const
{
    std::vector<int> indexes;
    indexes.reserve(m_rows.size());
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_marks[row])
            indexes.push_back(m_rows[row]);
    }
    return indexes;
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
    // Without items there is no first and last row to report.
    if (m_rows.empty())
        return;
    std::fill(m_marks.begin(), m_marks.end(), char(marked));
    emit dataChanged(index(0), index(count() - 1), {MarkRole});
}

bool FileListModel::holds(QStringView name) const
{
    return isAt(m_order, placeIn(m_order, name), name);
}

QStringList FileListModel::namesStartingWith(QStringView prefix) const
{
    const NameTable &names = *m_names;
    // Searches m_order, so names the pattern hides are found too.
    return namesBeginningWith(
        qsizetype(m_order.size()), [this, &names](qsizetype i) { return names.at(m_order[size_t(i)]); },
        prefix);
}
