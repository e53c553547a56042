// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/background_work.h"
#include "listing/folder_watch.h"
#include "listing/name_table.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace listing {
class FolderReader;
}

// Reads a folder's file names and puts them in name order on a thread of its own, so that neither a
// folder of 100,000 files nor a file system that stopped answering stops the window, and then follows
// the folder: a watch made just before the read tells of the files that come and go from then on. One
// read at a time: starting another one drops the one still running, which is never waited for and
// whose names are never delivered, and the watch of the read before.
class FileListReader : public QObject
{
    Q_OBJECT

public:
    explicit FileListReader(QObject *parent = nullptr);
    ~FileListReader() override;

    // The file system the reads ask; the system's own unless a test gives another.
    void setFolderReader(std::shared_ptr<listing::FolderReader> reader);

    void start(const QString &folder);
    // Drops the read running, if any, and the watch.
    void abandon();
    // A read started while held waits for release() before its thread starts; it is pending meanwhile.
    void hold() { m_work.hold(); }
    void release() { m_work.release(); }

    // Whether a read was started that has not finished yet.
    bool isPending() const { return m_work.isRunning(); }
    // Whether a watch tells of the changes since the read finished last; false while a read is
    // running, where the system has no watch, and once a watch is lost.
    bool isFollowing() const { return m_watch != nullptr && !m_work.isRunning(); }

    // Waits up to msecs (without limit when negative) for the read running; when it ends in time,
    // finished is emitted before this returns true. Only for tests and measurements.
    bool wait(int msecs = -1) { return m_work.wait(msecs); }

    // The names of the read that finished last, in name order; taken once.
    NameTable take() { return std::move(m_names); }
    // The files that the read finished last left out because their names are not valid UTF-8.
    const QList<QByteArray> &leftOut() const { return m_leftOut; }

signals:
    // The read started last is done: take() gives its names.
    void finished();
    // Files came and went since the read, or since the changes told last.
    void changed(const listing::FolderChanges &changes);
    // The watch can tell no more: only a new read makes the list current again.
    void lost();

private:
    struct Read
    {
        NameTable names;
        QList<QByteArray> leftOut;
        std::unique_ptr<listing::FolderWatch> watch;
    };

    void readDone(Read read);

    std::shared_ptr<listing::FolderReader> m_folderReader;
    listing::BackgroundWork<Read> m_work;
    NameTable m_names;
    QList<QByteArray> m_leftOut;
    std::unique_ptr<listing::FolderWatch> m_watch;
};
