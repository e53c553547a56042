// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/run_host.h"
#include "platform/system_clock.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"
#include "window/browsing/file_list.h"

// A run host over the window's own file list, with the boxes and the opening of the page recorded.
class ListHost : public RunHost
{
public:
    explicit ListHost(FileList &list) : m_list(list) {}

    // The pointer and the background check box belong to a whole window; there is only a list
    // here, so both requests are dropped.
    void setBusyPointer(bool) override {}
    void uncheckBackgroundImage() override {}
    // Goes to the real list, so a pattern set during a run is what listPattern() then reads back
    // from it.
    void setListPattern(const QString &pattern) override { m_list.setPattern(pattern); }
    QString listPattern() const override { return m_list.pattern(); }
    QString listFolder() const override { return m_list.folder(); }
    QStringList markedItems() const override { return m_list.markedItems(); }
    void refreshList() override { m_list.refresh(); }
    platform::MessageBoxes &messageBoxes() override { return m_boxes; }
    platform::Shell &shell() override { return m_shell; }
    platform::Clock &clock() override { return m_clock; }

private:
    // Not owned: the list must outlive this host, as nearly every call is passed on to it.
    FileList &m_list;
    FakeMessageBoxes m_boxes;
    FakeShell m_shell;
    platform::SystemClock m_clock;
};
