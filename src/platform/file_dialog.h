// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

namespace platform {

// What an open-file dialog returns: the full path and the bare file name, or nothing after a cancel.
struct ChosenFile
{
    bool chosen = false;
    QString path;
    QString name;
};

// A modal open-file dialog.
class FileDialog
{
public:
    virtual ~FileDialog() = default;

    // Shows the dialog with a title, a Qt name filter ("Описание (*.jpg *.gif)") and an initial folder.
    virtual ChosenFile openFile(const QString &title, const QString &filter,
                                const QString &initialFolder) = 0;
};

} // namespace platform
