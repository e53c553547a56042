// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/file_list_reader.h"

#include "listing/folder_listing.h"
#include "listing/folder_reader.h"

FileListReader::FileListReader(QObject *parent)
    : QObject(parent), m_folderReader(listing::systemFolderReader()),
      m_work(*this, [this](Read read) { readDone(std::move(read)); })
{
}

FileListReader::~FileListReader() = default;

void FileListReader::setFolderReader(std::shared_ptr<listing::FolderReader> reader)
{
    m_folderReader = std::move(reader);
}

void FileListReader::start(const QString &folder)
{
    m_watch.reset();
    m_work.start([reader = m_folderReader, folder](const std::atomic_bool &stop) {
        Read read;
        // The watch first: what changes while the folder is read is told afterwards.
        read.watch = reader->watch(folder);
        read.names = listing::readFileNames(*reader, folder, read.leftOut, nullptr, &stop);
        return read;
    });
}

void FileListReader::abandon()
{
    m_work.abandon();
    m_watch.reset();
}

void FileListReader::readDone(Read read)
{
    m_names = std::move(read.names);
    m_leftOut = std::move(read.leftOut);
    m_watch = std::move(read.watch);
    emit finished();
    if (!m_watch)
        return;
    const listing::FolderWatch *watch = m_watch.get();
    m_watch->start(*this, [this, watch](listing::FolderChanges changes) {
        if (!changes.lost) {
            emit changed(changes);
            return;
        }
        // After this call, which runs inside the watch: the watch goes, and with it this call. A read
        // started meanwhile has a watch of its own.
        QMetaObject::invokeMethod(
            this,
            [this, watch] {
                if (m_watch.get() != watch)
                    return;
                m_watch.reset();
                emit lost();
            },
            Qt::QueuedConnection);
    });
}
