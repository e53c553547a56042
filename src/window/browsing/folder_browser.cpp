#include "window/browsing/folder_browser.h"

#include "build_config.h"
#include "listing/left_out_names.h"
#include "platform/drives.h"
#include "platform/message_boxes.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"

namespace {

// The one program title that the page run's boxes carry as well.
const QString boxTitle = QString::fromLatin1(build::programTitle);

} // namespace

FolderBrowser::FolderBrowser(DriveList &driveList, FolderList &folderList, FileList &fileList,
                             platform::Drives &drives, platform::MessageBoxes &messageBoxes, QObject *parent)
    : QObject(parent), m_driveList(driveList), m_folderList(folderList), m_fileList(fileList),
      m_drives(drives), m_messageBoxes(messageBoxes)
{
    connect(&m_driveList, &DriveList::driveChanged, this, &FolderBrowser::driveChanged);
    connect(&m_driveList, &DriveList::popupAboutToShow, this, &FolderBrowser::rereadDrives);
    connect(&m_folderList, &FolderList::pathChanged, this, &FolderBrowser::folderChanged);
    // Queued: a read can end inside a getter, even in the middle of a page run, and a modal box
    // belongs to the event loop, not to whoever asked for the list.
    connect(
        &m_fileList, &FileList::filesLeftOut, this,
        [this](const QString &folder, const QList<QByteArray> &names) {
            m_messageBoxes.warning(boxTitle, listing::leftOutMessage(folder, names));
        },
        Qt::QueuedConnection);
}

void FolderBrowser::start(const QString &folder)
{
    m_driveList.setDrives(m_drives.drives());
    // The drive list shows the folder's drive without opening it, which would list the drive's own
    // folder first.
    m_driveList.showDrive(m_drives.driveOf(folder));
    m_folderList.setPath(folder);
}

void FolderBrowser::driveChanged(const QString &rootPath)
{
    if (rootPath.isEmpty())
        return;
    switch (m_drives.state(rootPath)) {
    case platform::DriveState::Ready:
        m_folderList.setPath(m_lastFolder.value(rootPath, m_drives.currentFolder(rootPath)));
        break;
    case platform::DriveState::NotReady:
        m_messageBoxes.warning(boxTitle, QStringLiteral("Устройство не готово. Вставьте диск."));
        // Back to the drive of the folder still shown; this runs the drive change again for it.
        m_driveList.setDrive(m_drives.driveOf(m_folderList.path()));
        break;
    case platform::DriveState::Failed:
        m_messageBoxes.warning(boxTitle, QStringLiteral("Произошла внутренняя ошибка."));
        break;
    }
}

void FolderBrowser::folderChanged(const QString &path)
{
    const QString root = m_drives.driveOf(path);
    m_lastFolder.insert(root, path);
    // A folder reached through the folder list may lie on another mounted file system; the drive
    // list follows it without opening that drive anew.
    if (m_driveList.drive() != root)
        m_driveList.showDrive(root);
    m_fileList.setFolder(path);
}

void FolderBrowser::rereadDrives()
{
    const QString shown = m_driveList.drive();
    m_driveList.setDrives(m_drives.drives());
    if (m_driveList.drive() != shown)
        m_driveList.setDrive(m_drives.driveOf(m_folderList.path()));
}
