#pragma once

#include <QString>

namespace platform {

// Modal message boxes with an OK button; each call returns once the user has closed the box.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Shows a box with the warning (exclamation) icon.
    virtual void warning(const QString &title, const QString &text) = 0;

    // Shows a box with the information icon.
    virtual void information(const QString &title, const QString &text) = 0;
};

} // namespace platform
