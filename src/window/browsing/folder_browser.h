#pragma once

#include <QDir>
#include <QHash>
#include <QObject>
#include <QString>

class DriveList;
class FileList;
class FolderList;

namespace platform {
class Drives;
class MessageBoxes;
} // namespace platform

// Ties the drive, folder and file lists together: a drive change opens the drive's current folder, a
// folder change lists that folder's files.
class FolderBrowser : public QObject
{
    Q_OBJECT

public:
    FolderBrowser(DriveList &driveList, FolderList &folderList, FileList &fileList, platform::Drives &drives,
                  platform::MessageBoxes &messageBoxes, QObject *parent = nullptr);

    // Fills the drive list and opens the folder on the drive that holds it.
    void start(const QString &folder);

private:
    void driveChanged(const QString &rootPath);
    void folderChanged(const QString &path);
    void rereadDrives();

    DriveList &m_driveList;
    FolderList &m_folderList;
    FileList &m_fileList;
    platform::Drives &m_drives;
    platform::MessageBoxes &m_messageBoxes;
    QHash<QString, QString> m_lastFolder; // per drive root: the folder last shown on it
};
