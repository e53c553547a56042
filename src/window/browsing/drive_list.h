// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/drives.h"

#include <QComboBox>
#include <QList>
#include <QString>

// The drive list: a drop-down of the mounted file systems, shown by their mount paths.
class DriveList : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveList(QWidget *parent = nullptr);

    // Fills the list. The drive shown stays when it is still listed; otherwise none is shown. Either
    // way driveChanged is not emitted: the caller sets the drive it wants.
    void setDrives(const QList<platform::Drive> &drives);

    // The root path of the drive shown; empty when none.
    QString drive() const;
    // Shows the listed drive with that root path; a root that is not listed changes nothing.
    void setDrive(const QString &rootPath);
    // Shows the listed drive without emitting driveChanged: for a folder list that has already moved
    // onto that drive.
    void showDrive(const QString &rootPath);

    void showPopup() override;

signals:
    // On every real change of the drive shown, by the user or by code.
    void driveChanged(const QString &rootPath);
    // Just before the drop-down opens, so the list can be read again.
    void popupAboutToShow();

private:
    void noteChange();

    QString m_drive;
};
