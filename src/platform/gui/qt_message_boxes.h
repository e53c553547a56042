// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/gui/parent_window.h"
#include "platform/message_boxes.h"

#include <utility>

namespace platform {

// Message boxes shown with QMessageBox over a parent window.
class QtMessageBoxes : public MessageBoxes
{
public:
    explicit QtMessageBoxes(ParentWindow parent = nullptr) : m_parent(std::move(parent)) {}

    // The box runs its own event loop, so other events may be handled before the call returns.
    void warning(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;
    // No is the default button, so pressing Enter at once gives false.
    bool question(const QString &title, const QString &text) override;

private:
    // Calling an empty std::function would throw, hence the test.
    QWidget *parent() const { return m_parent ? m_parent() : nullptr; }

    ParentWindow m_parent;
};

} // namespace platform
