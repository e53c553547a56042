// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/shell.h"

#include <QStringList>

// Records what would have been opened.
class FakeShell : public platform::Shell
{
public:
    bool open(const QString &target) override
    {
        m_opened.append(target);
        return true;
    }

    const QStringList &opened() const { return m_opened; }

private:
    QStringList m_opened;
};
