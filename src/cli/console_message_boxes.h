// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/message_boxes.h"

class Console;

// The page run's message boxes on standard error: a warning as a message, the box that tells of a
// finished page not at all (the summary and the exit code tell that).
class ConsoleMessageBoxes : public platform::MessageBoxes
{
public:
    explicit ConsoleMessageBoxes(Console &console) : m_console(console) {}

    void warning(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;

private:
    Console &m_console;
};
