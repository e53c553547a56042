// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/file_list_reader.h"

#include "listing/folder_listing.h"
#include "listing/folder_reader.h"

FileListReader::FileListReader(QObject *parent)
    : QObject(parent), m_folderReader(listing::systemFolderReader()), m_work(*this, [this](Read read) {
          m_names = std::move(read.names);
          m_leftOut = std::move(read.leftOut);
          emit finished();
      })
{
}

FileListReader::~FileListReader() = default;

void FileListReader::setFolderReader(std::shared_ptr<listing::FolderReader> reader)
{
    m_folderReader = std::move(reader);
}

void FileListReader::start(const QString &folder)
{
    m_work.start([reader = m_folderReader, folder](const std::atomic_bool &stop) {
        Read read;
        read.names = listing::readFileNames(*reader, folder, read.leftOut, nullptr, &stop);
        return read;
    });
}

void FileListReader::abandon()
{
    m_work.abandon();
}
