// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/name_table.h"

#include <QByteArray>
#include <QList>
#include <QListView>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class FileListModel;
class FileListReader;

namespace listing {
class FolderReader;
struct FolderChanges;
} // namespace listing

// The file list: the files of one folder that match a ";"-separated wildcard pattern, in name order,
// each with a mark. A click or the space bar toggles the mark of one item; no modifier keys are needed.
// Hidden files are listed; folders, sockets, pipes and device files are not; on Linux a name that is
// not valid UTF-8 is not listed either (no text of it would reach the file). A folder that cannot be
// read gives an empty list.
//
// The folder is read on a thread of its own and the list fills when the read is done, so the window
// goes on answering even when the file system does not. Until a new folder's first read is in, the
// list holds none of its files and shows a disabled row saying that the folder is being read. Then the
// list follows its folder where the system can tell of its changes: files made, removed or renamed
// there join or leave the list within a moment, in its order, and the marks stay with the names. Every
// call below answers at once with what is listed now; only waitForRead() waits.
class FileList : public QListView
{
    Q_OBJECT

public:
    explicit FileList(QWidget *parent = nullptr);
    ~FileList() override;

    // The file system the list reads; the system's own unless a test gives another.
    void setFolderReader(std::shared_ptr<listing::FolderReader> reader);

    // Reads the folder; no item is marked. A read still running is dropped, never waited for.
    void setFolder(const QString &folder);
    // A read asked for while held shows as being read but waits for releaseReads() before it starts.
    void holdReads();
    void releaseReads();
    QString folder() const { return m_folder; }

    // Lists the folder's files that match. The pattern the list already holds changes nothing; a new
    // one keeps the marks of the items that stay listed. The folder is not read again.
    void setPattern(const QString &pattern);
    QString pattern() const;

    // Makes the list current with its folder, keeping the marks of the items that stay, and forgets the
    // marked files that went (goneMarked()). A list that follows its folder is current already; any
    // other reads the folder again, the items staying on show until the new read is in.
    void refresh();

    // Whether the list follows its folder: it has been read, and a watch tells of every change since.
    // While it does, the list holds the folder's files as they are.
    bool followsFolder() const;

    // Whether the folder has been read since it was set; until then the list holds none of its files.
    bool isFolderRead() const { return m_folderRead; }
    // Whether a read is still running.
    bool isReading() const;
    // Waits up to msecs (without limit when negative) for the read running and fills the list from
    // it; false when it is still running then. The window never calls it: a file system that stopped
    // answering would stop the window with it. For tests and measurements.
    bool waitForRead(int msecs = -1);

    int count() const;
    QString item(int index) const;
    bool isMarked(int index) const;
    void setMarked(int index, bool marked);
    // The names of the marked items, in list order.
    QStringList markedItems() const;
    void markAll();
    void clearAll();

    // The names the list holds, shared with it (see FileListModel), and the indexes of the marked items
    // in them, in list order.
    std::shared_ptr<const NameTable> names() const;
    std::vector<int> markedIndexes() const;
    // The marked files that left the folder since they were marked, in list order.
    QStringList goneMarked() const;
    // Whether the folder holds a file of that name, listed under the pattern or not.
    bool holds(const QString &name) const;
    // The folder's files whose names begin with the prefix.
    QStringList namesStartingWith(const QString &prefix) const;

signals:
    // A new folder was read and files were left out because their names are not valid UTF-8: no
    // text of such a name reaches the file, so it can be neither listed nor linked from a page.
    void filesLeftOut(const QString &folder, const QList<QByteArray> &names);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void read(bool keepMarks);
    void readDone();
    void changed(const listing::FolderChanges &changes);

    FileListModel *m_model;
    FileListReader *m_reader;
    QString m_folder;
    bool m_folderRead = false;
    bool m_keepMarks = false; // of the read running: a refresh keeps the marks
};
