// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/folder_listing.h"
#include "platform/system_clock.h"
#include "run/folder_lookups.h"
#include "run/page_store.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"
#include "window/page_run_window.h"

#include <QStringList>

// What the page run does to a window that lists a real folder as the window's file list does: the files
// matching the list pattern, in list order, are the marked items; when a choice of names is given, only
// those of them that are listed. The boxes and the opening of the page are recorded.
class FolderWindow : public PageRunWindow
{
public:
    FolderWindow(const QString &folder, const QString &pattern, const QStringList &chosen, bool choiceGiven)
        : m_folder(folder), m_pattern(pattern), m_chosen(chosen), m_choiceGiven(choiceGiven)
    {
    }

    void setBusyPointer(bool) override {}
    void uncheckBackgroundImage() override {}
    void setListPattern(const QString &pattern) override { m_pattern = pattern; }
    run::ListedFiles listedFiles() const override
    {
        const QStringList listed = listing::listFolder(m_folder, m_pattern).files();
        if (!m_choiceGiven)
            return {m_folder, m_pattern, listed};
        QStringList marked;
        for (const QString &name : listed) {
            if (m_chosen.contains(name))
                marked.append(name);
        }
        return {m_folder, m_pattern, marked};
    }
    void refreshList() override {}

    PageRunServices services() { return {m_boxes, m_shell, m_clock, m_lookups, m_store}; }
    const FakeMessageBoxes &boxes() const { return m_boxes; }
    const FakeShell &fakeShell() const { return m_shell; }

private:
    QString m_folder;
    QString m_pattern;
    QStringList m_chosen;
    bool m_choiceGiven;
    FakeMessageBoxes m_boxes;
    FakeShell m_shell;
    platform::SystemClock m_clock;
    std::shared_ptr<run::FolderLookups> m_lookups = std::make_shared<run::SystemFolderLookups>();
    run::FilePageStore m_store;
};
