/*
 * Shows the files of one folder as a list in which items are marked by click or key instead of
 * being selected. The view keeps the folder and handles input, while FileListModel holds the
 * names, the pattern and the marks, and most calls go straight to it. Both setFolder() and
 * refresh() end in read(), which lists the folder, sorts the names and hands them over; they
 * differ in whether the marks survive.
 */
#include "window/file_list.h"

#include "platform/folder_entries.h"
#include "window/file_list_model.h"
#include "window/file_mark_delegate.h"
#include "window/name_order.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

FileList::FileList(QWidget *parent) : QListView(parent), m_model(new FileListModel(this))
{
    setObjectName(QStringLiteral("File1"));
    setModel(m_model);
    setItemDelegate(new FileMarkDelegate(this));
    // Without selection the view still has a current item, which the key and double-click handlers
    // rely on.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

FileList::~FileList() = default;

void FileList::setFolder(const QString &folder)
{
    m_folder = folder;
    // Marks are matched by name, so keeping them would mark a file of the new folder that merely
    // shares a name with the old one.
    read(false);
}

void FileList::setPattern(const QString &pattern)
{
    m_model->setPattern(pattern);
}

QString FileList::pattern() const
{
    return m_model->pattern();
}

void FileList::refresh()
{
    read(true);
}

int FileList::count() const
{
    return m_model->count();
}

QString FileList::item(int index) const
{
    return m_model->item(index);
}

bool FileList::isMarked(int index) const
{
    return m_model->isMarked(index);
}

void FileList::setMarked(int index, bool marked)
{
    m_model->setMarked(index, marked);
}

QStringList FileList::markedItems() const
{
    return m_model->markedItems();
}

void FileList::markAll()
{
    m_model->markAll();
}

void FileList::clearAll()
{
    m_model->clearAll();
}

void FileList::read(bool keepMarks)
{
    QStringList names;
    // With no folder set the model gets an empty list.
    if (!m_folder.isEmpty()) {
        names = platform::readFolderEntries(m_folder, platform::EntryKinds::Files).files;
        // The model's relist() walks the old marks and the new names side by side and needs both
        // in this order.
        sortNames(names);
    }
    m_model->setFiles(std::move(names), keepMarks);
}

void FileList::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first so that the pressed item becomes current; mouseDoubleClickEvent()
    // compares against that.
    QListView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid())
        m_model->toggleMark(at.row());
}

void FileList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is one more click on the item: it toggles the mark again.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && at.isValid() && at == currentIndex()) {
        m_model->toggleMark(at.row());
        // Emitted by hand, because the base class is not called on this path.
        emit doubleClicked(at);
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void FileList::keyPressEvent(QKeyEvent *event)
{
    // With no current item the key is left to the base class.
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) && currentIndex().isValid()) {
        m_model->toggleMark(currentIndex().row());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}
