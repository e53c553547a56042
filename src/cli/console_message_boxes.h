// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/message_boxes.h"

class Console;

// The page run's message boxes on standard error: a warning as a message, the box that tells of a
// finished page not at all (the summary and the exit code tell that); a question is answered from the
// command line, and told with its answer when that is no.
class ConsoleMessageBoxes : public platform::MessageBoxes
{
public:
    // replace is the answer to every question: whether a file Orvanta did not write is replaced.
    ConsoleMessageBoxes(Console &console, bool replace) : m_console(console), m_replace(replace) {}

    void warning(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;
    bool question(const QString &title, const QString &text) override;

private:
    Console &m_console;
    bool m_replace;
};
