// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/console_message_boxes.h"

#include "cli/console.h"

void ConsoleMessageBoxes::warning(const QString &title, const QString &text)
{
    Q_UNUSED(title);
    // A box puts the reason on a line of its own; a message keeps it on one line.
    m_console.message(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

void ConsoleMessageBoxes::information(const QString &title, const QString &text)
{
    Q_UNUSED(title);
    Q_UNUSED(text);
}

bool ConsoleMessageBoxes::question(const QString &title, const QString &text)
{
    Q_UNUSED(title);
    if (!m_replace)
        m_console.message(text + QStringLiteral(" Нет: заменить его можно с --force."));
    return m_replace;
}
