// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/system_clock.h"
#include "run/folder_lookups.h"
#include "run/page_store.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"
#include "window/browsing/file_list.h"
#include "window/page_run_window.h"

// What the page run does to a window, over the window's own file list, with the boxes and the opening
// of the page recorded.
class ListWindow : public PageRunWindow
{
public:
    explicit ListWindow(FileList &list) : m_list(list) {}

    void setBusyPointer(bool) override {}
    void uncheckBackgroundImage() override {}
    void setListPattern(const QString &pattern) override { m_list.setPattern(pattern); }
    run::ListedFiles listedFiles() const override
    {
        return {m_list.folder(), m_list.pattern(), m_list.markedItems()};
    }
    void refreshList() override { m_list.refresh(); }

    PageRunServices services() { return {m_boxes, m_shell, m_clock, m_lookups, m_store}; }

private:
    FileList &m_list;
    FakeMessageBoxes m_boxes;
    FakeShell m_shell;
    platform::SystemClock m_clock;
    run::SystemFolderLookups m_lookups;
    run::FilePageStore m_store;
};
