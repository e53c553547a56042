// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/colour_dialog.h"
#include "platform/gui/parent_window.h"

#include <utility>

namespace platform {

// The colour dialog of the desktop, through QColorDialog.
class QtColourDialog : public ColourDialog
{
public:
    explicit QtColourDialog(ParentWindow parent = nullptr) : m_parent(std::move(parent)) {}

    quint32 chooseColour(const QString &title, quint32 initial) override;

private:
    QWidget *parent() const { return m_parent ? m_parent() : nullptr; }

    ParentWindow m_parent;
};

} // namespace platform
