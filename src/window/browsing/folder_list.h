// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/background_work.h"

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <memory>

namespace listing {
class FolderReader;
}

// The folder list: the folders from the root down to the current one, then the current folder's
// subfolders in name order, hidden ones too. Opening an entry (double click, Enter) makes it current.
// Only the current folder's own subfolders are read, so a link that loops back cannot hang the list;
// a folder that cannot be read shows no subfolders.
//
// The subfolders are read on a thread of its own, so a file system that stopped answering does not
// stop the window: until they are in, a disabled row under the current folder says that it is being
// read, and any entry above can be opened meanwhile.
class FolderList : public QListWidget
{
    Q_OBJECT

public:
    enum Role
    {
        PathRole = Qt::UserRole + 1 // QString: the entry's full path
    };

    explicit FolderList(QWidget *parent = nullptr);

    // The file system the list reads; the system's own unless a test gives another.
    void setFolderReader(std::shared_ptr<listing::FolderReader> reader);

    // The current folder: "/" for a root, otherwise without a trailing separator; empty before the
    // first setPath.
    QString path() const { return m_path; }

    // Makes the folder current and reads its subfolders again. A path longer than the system can
    // open is refused: the list stays where it is and tells pathTooLong. A folder that is found not
    // to be there (gone since it was listed) is left again once the read tells so: the nearest
    // folder above it that still exists becomes current instead, so opening an entry that vanished
    // ends in the folder that listed it, with its subfolders as they are now.
    void setPath(const QString &path);

    // A read asked for while held shows as being read but waits for releaseReads() before it starts.
    void holdReads() { m_read.hold(); }
    void releaseReads() { m_read.release(); }

    // Whether the current folder's subfolders are still being read.
    bool isReading() const { return m_read.isRunning(); }
    // Waits up to msecs (without limit when negative) for the read running and fills the list from
    // it; false when it is still running then. For tests and measurements only.
    bool waitForRead(int msecs = -1) { return m_read.wait(msecs); }

signals:
    // On every real change of the current folder, by the user or by code.
    void pathChanged(const QString &path);
    // A folder was opened that holds folders whose names are not valid UTF-8, so they are not listed.
    void foldersLeftOut(const QString &folder, const QList<QByteArray> &names);
    // A path was refused because it is longer than the system can open.
    void pathTooLong(const QString &path);

private:
    struct Read
    {
        QString folder; // the folder that was read: the one asked for, or the nearest one above it
        QStringList subfolders;
        QList<QByteArray> leftOut;
        bool opened = false; // the folder asked for was a new current folder, not the same one again
    };

    void readDone(Read read);
    // The chain from the root to the current folder, then the subfolders, or the reading row.
    void fill(const QStringList &subfolders, bool reading);

    std::shared_ptr<listing::FolderReader> m_folderReader;
    listing::BackgroundWork<Read> m_read;
    QString m_path;
    // The pictures of the folders from the root down to the current one, and of its subfolders.
    QIcon m_openFolderIcon;
    QIcon m_closedFolderIcon;
};
