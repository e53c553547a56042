// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "support/recording_window.h"

#include <QDir>

// A window whose folder disappears between reading the list and writing the page.
class VanishingFolderWindow : public RecordingWindow
{
public:
    using RecordingWindow::RecordingWindow;
    run::ListedFiles listedFiles() const override
    {
        QDir(folder()).removeRecursively();
        return RecordingWindow::listedFiles();
    }
};
