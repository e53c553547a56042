// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QList>
#include <QListView>
#include <QString>
#include <QStringList>

#include <memory>

class FileListModel;
class FileListReader;

namespace listing {
class FolderReader;
}

// The file list: the files of one folder that match a ";"-separated wildcard pattern, in name order,
// each with a mark. A click or the space bar toggles the mark of one item; no modifier keys are needed.
// Hidden files are listed; folders, sockets, pipes and device files are not; on Linux a name that is
// not valid UTF-8 is not listed either (no text of it would reach the file). A folder that cannot be
// read gives an empty list.
//
// The folder is read on a thread of its own and the list fills when the read is done, so the window
// goes on answering even when the file system does not. Until a new folder's first read is in, the
// list holds none of its files and shows a disabled row saying that the folder is being read. Every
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
    QString folder() const { return m_folder; }

    // Lists the folder's files that match. The pattern the list already holds changes nothing; a new
    // one keeps the marks of the items that stay listed. The folder is not read again.
    void setPattern(const QString &pattern);
    QString pattern() const;

    // Reads the folder again with the same pattern, keeping the marks of the items that stay; the
    // items stay on show until the new read is in.
    void refresh();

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

    FileListModel *m_model;
    FileListReader *m_reader;
    QString m_folder;
    bool m_folderRead = false;
    bool m_keepMarks = false; // of the read running: a refresh keeps the marks
};
