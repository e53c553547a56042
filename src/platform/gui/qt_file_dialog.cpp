// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/gui/qt_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform {

ChosenFile QtFileDialog::openFile(const QString &title, const QString &filter, const QString &initialFolder)
{
    const QString path = QFileDialog::getOpenFileName(parent(), title, initialFolder, filter);
    // Cancelling gives an empty path, and the caller then gets a default ChosenFile, without a
    // path or name.
    if (path.isEmpty())
        return {};
    return {true, path, QFileInfo(path).fileName()};
}

} // namespace platform
