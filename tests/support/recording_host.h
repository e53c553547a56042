// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "fake_message_boxes.h"
#include "fake_shell.h"
#include "fixed_clock.h"
#include "page/file_types.h"
#include "page/run_host.h"

#include <QStringList>

// A run host without a window: a folder and a fixed list of marked names, every call recorded in
// order ("busy", "normal", "uncheck Check3", "pattern *.jpg;...", "refresh", plus the boxes and opens).
// The list's pattern starts as the window's start pattern, unless one is given.
class RecordingHost : public RunHost
{
public:
    RecordingHost(const QString &folder, const QStringList &marked,
                  const QString &pattern = QString::fromLatin1(graphicsStartPattern))
        : m_folder(folder), m_marked(marked), m_pattern(pattern)
    {
    }

    void setBusyPointer(bool busy) override
    {
        m_events.append(busy ? QStringLiteral("busy") : QStringLiteral("normal"));
    }
    void uncheckBackgroundImage() override { m_events.append(QStringLiteral("uncheck Check3")); }
    void setListPattern(const QString &pattern) override
    {
        m_events.append(QStringLiteral("pattern ") + pattern);
        m_pattern = pattern;
    }
    QString listPattern() const override { return m_pattern; }
    QString listFolder() const override { return m_folder; }
    QStringList markedItems() const override { return m_marked; }
    void refreshList() override { m_events.append(QStringLiteral("refresh")); }
    platform::MessageBoxes &messageBoxes() override { return m_boxes; }
    platform::Shell &shell() override { return m_shell; }
    platform::Clock &clock() override { return m_clock; }

    const QStringList &events() const { return m_events; }
    FakeMessageBoxes &boxes() { return m_boxes; }
    FakeShell &fakeShell() { return m_shell; }
    FixedClock &fixedClock() { return m_clock; }

private:
    QString m_folder;
    QStringList m_marked;
    QString m_pattern;
    QStringList m_events;
    FakeMessageBoxes m_boxes;
    FakeShell m_shell;
    FixedClock m_clock;
};
