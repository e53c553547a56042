// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/browsing/file_list.h"

#include "listing/file_list_model.h"
#include "listing/file_list_reader.h"
#include "listing/folder_watch.h"
#include "window/browsing/file_mark_delegate.h"
#include "window/browsing/list_base.h"
#include "window/browsing/reading_row.h"

#include <QKeyEvent>
#include <QMouseEvent>

FileList::FileList(QWidget *parent)
    : QListView(parent), m_model(new FileListModel(this)), m_reader(new FileListReader(this))
{
    setModel(m_model);
    setItemDelegate(new FileMarkDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    new ListBase(*this);
    connect(m_reader, &FileListReader::finished, this, &FileList::readDone);
    connect(m_reader, &FileListReader::changed, this, &FileList::changed);
    // A watch that can tell no more: a new read, and a new watch with it.
    connect(m_reader, &FileListReader::lost, this, [this] { read(true); });
}

FileList::~FileList() = default;

void FileList::setFolderReader(std::shared_ptr<listing::FolderReader> reader)
{
    m_reader->setFolderReader(std::move(reader));
}

void FileList::setFolder(const QString &folder)
{
    m_folder = folder;
    m_folderRead = false;
    // The earlier folder's files go at once; this one's follow when read.
    m_model->setFiles(NameTable(), false);
    read(false);
}

void FileList::holdReads()
{
    m_reader->hold();
}

void FileList::releaseReads()
{
    m_reader->release();
}

void FileList::setPattern(const QString &pattern)
{
    // The pattern filters the names held; a read still running is filtered when it is done.
    m_model->setPattern(pattern);
}

QString FileList::pattern() const
{
    return m_model->pattern();
}

void FileList::refresh()
{
    m_model->forgetGone();
    if (!followsFolder())
        read(true);
}

bool FileList::followsFolder() const
{
    return m_folderRead && m_reader->isFollowing();
}

bool FileList::isReading() const
{
    return m_reader->isPending();
}

bool FileList::waitForRead(int msecs)
{
    // The reader hands the names on through readDone() before it returns.
    return m_reader->wait(msecs);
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

std::shared_ptr<const NameTable> FileList::names() const
{
    return m_model->names();
}

std::vector<int> FileList::markedIndexes() const
{
    return m_model->markedIndexes();
}

QStringList FileList::goneMarked() const
{
    return m_model->goneMarked();
}

bool FileList::holds(const QString &name) const
{
    return m_model->holds(name);
}

QStringList FileList::namesStartingWith(const QString &prefix) const
{
    return m_model->namesStartingWith(prefix);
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
    // A refresh that follows a read not yet done keeps what that read was to keep.
    m_keepMarks = m_reader->isPending() ? (m_keepMarks && keepMarks) : keepMarks;
    if (m_folder.isEmpty()) {
        m_reader->abandon();
        m_model->setPlaceholder(QString());
        m_model->setFiles(NameTable(), m_keepMarks);
        m_folderRead = true;
        return;
    }
    if (!m_folderRead)
        m_model->setPlaceholder(readingRowText());
    m_reader->start(m_folder);
}

void FileList::readDone()
{
    m_model->setPlaceholder(QString());
    m_model->setFiles(m_reader->take(), m_keepMarks);
    m_folderRead = true;
    // Told once per folder opened, not again on each refresh.
    if (!m_keepMarks && !m_reader->leftOut().isEmpty())
        emit filesLeftOut(m_folder, m_reader->leftOut());
}

void FileList::changed(const listing::FolderChanges &changes)
{
    m_model->applyChanges(changes);
}

void FileList::mousePressEvent(QMouseEvent *event)
{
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
        emit doubleClicked(at);
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void FileList::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) && currentIndex().isValid()) {
        m_model->toggleMark(currentIndex().row());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}
