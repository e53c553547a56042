// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/background_work.h"
#include "platform/drives.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>

class DriveList;
class FileList;
class FolderList;

namespace platform {
class MessageBoxes;
} // namespace platform

// Ties the drive, folder and file lists together: a drive change opens the drive's current folder, a
// folder change lists that folder's files. The list of drives and whether a drive is ready are asked
// on threads of their own, so a drive that stopped answering stops nothing but its own answer; a
// question overtaken by the user's next choice is dropped.
class FolderBrowser : public QObject
{
    Q_OBJECT

public:
    FolderBrowser(DriveList &driveList, FolderList &folderList, FileList &fileList,
                  std::shared_ptr<platform::Drives> drives, platform::MessageBoxes &messageBoxes,
                  QObject *parent = nullptr);

    // Opens the folder and fills the drive list, which then shows the drive that holds it: the two
    // steps below, one after the other.
    void start(const QString &folder);
    // Opens the folder; the drive list stays as it is.
    void openFolder(const QString &folder);
    // Fills the drive list, which then shows the drive of the folder open.
    void showDrives();
    // The reads of the folder and file lists asked for while held show as being read, but their
    // threads start only at releaseReads().
    void holdReads();
    void releaseReads();

    // Whether a question to the drives is still out.
    bool isAsking() const { return m_drivesRead.isRunning() || m_stateRead.isRunning(); }

private:
    void driveChanged(const QString &rootPath);
    void stateKnown(const QString &rootPath, platform::DriveState state);
    void folderChanged(const QString &path);
    void rereadDrives();
    void drivesRead(const QList<platform::Drive> &drives);

    DriveList &m_driveList;
    FolderList &m_folderList;
    FileList &m_fileList;
    std::shared_ptr<platform::Drives> m_drives;
    platform::MessageBoxes &m_messageBoxes;
    QHash<QString, QString> m_lastFolder; // per drive root: the folder last shown on it
    bool m_drivesShown = false;           // showDrives() has filled the drive list
    listing::BackgroundWork<QList<platform::Drive>> m_drivesRead;
    listing::BackgroundWork<std::pair<QString, platform::DriveState>> m_stateRead;
};
