// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/folder_listing.h"
#include "page/run_host.h"
#include "platform/system_clock.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"

#include <QStringList>

// A run host that lists a real folder as the window's file list does: the files matching the list
// pattern, in list order, are the marked items; when a choice of names is given, only those of them
// that are listed.
class FolderHost : public RunHost
{
public:
    FolderHost(const QString &folder, const QString &pattern, const QStringList &chosen, bool choiceGiven)
        : m_folder(folder), m_pattern(pattern), m_chosen(chosen), m_choiceGiven(choiceGiven)
    {
    }

    void setBusyPointer(bool) override {}
    void uncheckBackgroundImage() override {}
    void setListPattern(const QString &pattern) override { m_pattern = pattern; }
    QString listPattern() const override { return m_pattern; }
    QString listFolder() const override { return m_folder; }
    QStringList markedItems() const override
    {
        const QStringList listed = listing::listFolder(m_folder, m_pattern).files;
        if (!m_choiceGiven)
            return listed;
        QStringList marked;
        for (const QString &name : listed) {
            if (m_chosen.contains(name))
                marked.append(name);
        }
        return marked;
    }
    void refreshList() override {}
    platform::MessageBoxes &messageBoxes() override { return m_boxes; }
    platform::Shell &shell() override { return m_shell; }
    platform::Clock &clock() override { return m_clock; }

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
};
