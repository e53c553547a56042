// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/browsing/folder_browser.h"

#include "build_config.h"
#include "listing/left_out_names.h"
#include "listing/shown_name.h"
#include "platform/drives.h"
#include "platform/message_boxes.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"

#include <QDir>

namespace {

// The one program title that the page run's boxes carry as well.
const QString boxTitle = QString::fromLatin1(build::programTitle);

} // namespace

FolderBrowser::FolderBrowser(DriveList &driveList, FolderList &folderList, FileList &fileList,
                             std::shared_ptr<platform::Drives> drives, platform::MessageBoxes &messageBoxes,
                             QObject *parent)
    : QObject(parent), m_driveList(driveList), m_folderList(folderList), m_fileList(fileList),
      m_drives(std::move(drives)), m_messageBoxes(messageBoxes),
      m_drivesRead(*this, [this](const QList<platform::Drive> &all) { drivesRead(all); }),
      m_stateRead(*this, [this](const std::pair<QString, platform::DriveState> &answer) {
          stateKnown(answer.first, answer.second);
      })
{
    connect(&m_driveList, &DriveList::driveChanged, this, &FolderBrowser::driveChanged);
    connect(&m_driveList, &DriveList::popupAboutToShow, this, &FolderBrowser::rereadDrives);
    connect(&m_folderList, &FolderList::pathChanged, this, &FolderBrowser::folderChanged);
    // Queued: a read can end inside waitForRead(), even in the middle of a page run, and a modal box
    // belongs to the event loop, not to whoever asked for the list.
    connect(
        &m_fileList, &FileList::filesLeftOut, this,
        [this](const QString &folder, const QList<QByteArray> &names) {
            m_messageBoxes.warning(boxTitle, listing::leftOutMessage(folder, names));
        },
        Qt::QueuedConnection);
    connect(
        &m_folderList, &FolderList::foldersLeftOut, this,
        [this](const QString &folder, const QList<QByteArray> &names) {
            m_messageBoxes.warning(boxTitle, listing::foldersLeftOutMessage(folder, names));
        },
        Qt::QueuedConnection);
    connect(&m_folderList, &FolderList::pathTooLong, this, [this](const QString &path) {
        m_messageBoxes.warning(boxTitle,
                               QStringLiteral("Путь к папке «%1» длиннее, чем позволяет система. Эту папку "
                                              "открыть нельзя.")
                                   .arg(listing::shownName(QDir::toNativeSeparators(path))));
    });
}

void FolderBrowser::start(const QString &folder)
{
    openFolder(folder);
    showDrives();
}

void FolderBrowser::openFolder(const QString &folder)
{
    m_folderList.setPath(folder);
}

void FolderBrowser::holdReads()
{
    m_folderList.holdReads();
    m_fileList.holdReads();
}

void FolderBrowser::releaseReads()
{
    m_folderList.releaseReads();
    m_fileList.releaseReads();
}

void FolderBrowser::showDrives()
{
    // The drive list shows the folder's drive without opening it, which would list the drive's own
    // folder first; until the list of drives is in, which waits on every drive there is, that drive
    // is the only one it holds.
    const QString root = m_drives->driveOf(m_folderList.path());
    m_drivesShown = true;
    m_lastFolder.insert(root, m_folderList.path());
    m_driveList.setDrives({{root, m_drives->labelOf(root)}});
    m_driveList.showDrive(root);
    rereadDrives();
}

void FolderBrowser::driveChanged(const QString &rootPath)
{
    if (rootPath.isEmpty())
        return;
    m_stateRead.start([drives = m_drives, rootPath](const std::atomic_bool &) {
        return std::make_pair(rootPath, drives->state(rootPath));
    });
}

void FolderBrowser::stateKnown(const QString &rootPath, platform::DriveState state)
{
    switch (state) {
    case platform::DriveState::Ready:
        m_folderList.setPath(m_lastFolder.value(rootPath, m_drives->currentFolder(rootPath)));
        break;
    case platform::DriveState::NotReady:
        m_messageBoxes.warning(boxTitle, QStringLiteral("Устройство не готово. Вставьте диск."));
        // Back to the drive of the folder still shown; this runs the drive change again for it.
        m_driveList.setDrive(m_drives->driveOf(m_folderList.path()));
        break;
    case platform::DriveState::Failed:
        m_messageBoxes.warning(boxTitle, QStringLiteral("Произошла внутренняя ошибка."));
        break;
    }
}

void FolderBrowser::folderChanged(const QString &path)
{
    // The user went elsewhere before a drive chosen earlier answered: its answer is not wanted.
    m_stateRead.abandon();
    // Until showDrives() the drive list holds no drive to show, and showDrives() looks up the
    // folder's drive itself: the mount table is not read for nothing while the window is built.
    if (m_drivesShown) {
        const QString root = m_drives->driveOf(path);
        m_lastFolder.insert(root, path);
        // A folder reached through the folder list may lie on another mounted file system; the
        // drive list follows it without opening that drive anew.
        if (m_driveList.drive() != root)
            m_driveList.showDrive(root);
    }
    m_fileList.setFolder(path);
}

void FolderBrowser::rereadDrives()
{
    m_drivesRead.start([drives = m_drives](const std::atomic_bool &) { return drives->drives(); });
}

void FolderBrowser::drivesRead(const QList<platform::Drive> &drives)
{
    const QString shown = m_driveList.drive();
    m_driveList.setDrives(drives);
    // The drive shown went, or none was shown yet: the list shows the drive of the folder shown,
    // which is open already.
    if (m_driveList.drive() != shown || shown.isEmpty())
        m_driveList.showDrive(m_drives->driveOf(m_folderList.path()));
}
