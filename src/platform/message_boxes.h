// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

namespace platform {

// Modal message boxes; each call returns once the user has closed the box. Every text is shown as it
// stands, never read as markup, since it may hold a file's name or a path.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Shows a box with the warning (exclamation) icon.
    virtual void warning(const QString &title, const QString &text) = 0;

    // Shows a box with the information icon.
    virtual void information(const QString &title, const QString &text) = 0;

    // Shows a box with the question icon and the buttons Да and Нет; true when the user chose Да.
    // Closing the box in any other way counts as Нет.
    virtual bool question(const QString &title, const QString &text) = 0;
};

} // namespace platform
