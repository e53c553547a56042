// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/file_dialog.h"
#include "platform/gui/parent_window.h"

#include <utility>

namespace platform {

// The open-file dialog of the desktop, through QFileDialog.
class QtFileDialog : public FileDialog
{
public:
    explicit QtFileDialog(ParentWindow parent = nullptr) : m_parent(std::move(parent)) {}

    ChosenFile openFile(const QString &title, const QString &filter, const QString &initialFolder) override;

private:
    QWidget *parent() const { return m_parent ? m_parent() : nullptr; }

    ParentWindow m_parent;
};

} // namespace platform
