// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/browsing/drive_list.h"

#include <QSignalBlocker>

// Keeps the root path last shown in m_drive and compares it on each index change, so that a drive
// that merely moved to another row is not announced as a new one.
DriveList::DriveList(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::noteChange);
}

void DriveList::setDrives(const QList<platform::Drive> &drives)
{
    const QSignalBlocker blocker(this);
    clear();
    for (const platform::Drive &drive : drives)
        addItem(drive.label, drive.rootPath);
    // The first item added became current by itself; a drive no longer listed gives -1, which
    // shows none.
    setCurrentIndex(findData(m_drive));
    m_drive = drive();
}

QString DriveList::drive() const
{
    return currentIndex() < 0 ? QString() : currentData().toString();
}

void DriveList::setDrive(const QString &rootPath)
{
    const int index = findData(rootPath);
    if (index >= 0)
        setCurrentIndex(index);
}

void DriveList::showDrive(const QString &rootPath)
{
    const QSignalBlocker blocker(this);
    setDrive(rootPath);
    m_drive = drive();
}

void DriveList::showPopup()
{
    emit popupAboutToShow();
    QComboBox::showPopup();
}

void DriveList::noteChange()
{
    const QString now = drive();
    if (now == m_drive)
        return;
    // Stored before the signal, so a slot that sets the drive again is compared with the new one.
    m_drive = now;
    emit driveChanged(now);
}
