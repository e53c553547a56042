// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "support/recording_host.h"

#include <QDir>

// A host whose folder disappears between reading the list and writing the page.
class VanishingFolderHost : public RecordingHost
{
public:
    using RecordingHost::RecordingHost;
    QStringList markedItems() const override
    {
        QDir(listFolder()).removeRecursively();
        return RecordingHost::markedItems();
    }
};
