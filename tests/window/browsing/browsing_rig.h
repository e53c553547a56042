// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "support/fake_drives.h"
#include "support/fake_message_boxes.h"
#include "support/settle_browsing.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_browser.h"
#include "window/browsing/folder_list.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

// The drive, folder and file lists with the browser that ties them together, as the Files tab holds
// them, over fake drives ("/" and the others given) and scripted message boxes.
struct BrowsingRig
{
    std::shared_ptr<FakeDrives> drives = std::make_shared<FakeDrives>();
    FakeMessageBoxes boxes;
    DriveList driveList;
    FolderList folderList;
    FileList fileList;
    FolderBrowser browser{driveList, folderList, fileList, drives, boxes};

    explicit BrowsingRig(const QList<QPair<QString, platform::DriveState>> &otherDrives = {})
    {
        drives->add(QStringLiteral("/"));
        for (const auto &drive : otherDrives)
            drives->add(drive.first, drive.second);
    }

    // Lets the lists and the browser answer what they were asked, one answer setting off the next.
    bool settle() { return settleBrowsing({&browser, &folderList, &fileList}); }
    bool start(const QString &folder)
    {
        browser.start(folder);
        return settle();
    }
};
