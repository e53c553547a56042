// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/file_types.h"
#include "run/folder_lookups.h"
#include "run/page_store.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"
#include "support/fixed_clock.h"
#include "window/page_run_window.h"

#include <QStringList>

#include <memory>

// What the page run does to a window, without one: a folder and a fixed list of marked names, every call
// recorded in order ("busy", "normal", "uncheck background image", "pattern *.jpg;...", "refresh"),
// the boxes and the opened pages recorded, the clock fixed. The run looks at the real folder and stores
// the page there, unless a test gives a store of its own. The list's pattern starts as the window's start
// pattern, unless one is given.
class RecordingWindow : public PageRunWindow
{
public:
    RecordingWindow(const QString &folder, const QStringList &marked,
                    const QString &pattern = QString::fromLatin1(graphicsStartPattern))
        : m_folder(folder), m_marked(marked), m_pattern(pattern)
    {
    }

    void setBusyPointer(bool busy) override
    {
        m_events.append(busy ? QStringLiteral("busy") : QStringLiteral("normal"));
    }
    void uncheckBackgroundImage() override { m_events.append(QStringLiteral("uncheck background image")); }
    void setListPattern(const QString &pattern) override
    {
        m_events.append(QStringLiteral("pattern ") + pattern);
        m_pattern = pattern;
    }
    run::ListedFiles listedFiles() const override { return {m_folder, m_pattern, m_marked}; }
    void refreshList() override { m_events.append(QStringLiteral("refresh")); }

    // The services of a run in this window, storing through store.
    PageRunServices services(run::PageStore &store) { return {m_boxes, m_shell, m_clock, m_lookups, store}; }
    // The same with the real store.
    PageRunServices services() { return services(m_store); }

    QString folder() const { return m_folder; }
    const QStringList &events() const { return m_events; }
    FakeMessageBoxes &boxes() { return m_boxes; }
    const FakeMessageBoxes &boxes() const { return m_boxes; }
    FakeShell &fakeShell() { return m_shell; }
    const FakeShell &fakeShell() const { return m_shell; }
    FixedClock &fixedClock() { return m_clock; }

private:
    QString m_folder;
    QStringList m_marked;
    QString m_pattern;
    QStringList m_events;
    FakeMessageBoxes m_boxes;
    FakeShell m_shell;
    FixedClock m_clock;
    std::shared_ptr<run::FolderLookups> m_lookups = std::make_shared<run::SystemFolderLookups>();
    run::FilePageStore m_store;
};
