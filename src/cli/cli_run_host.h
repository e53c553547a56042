// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "cli/console_message_boxes.h"
#include "listing/folder_listing.h"
#include "page/run_host.h"

#include <optional>

class Console;
class FileSelection;

// What a page run needs, without a window: the folder's files listed through the window's own listing,
// the chosen ones as the marked items, no pointer, messages on standard error.
class CliRunHost : public RunHost
{
public:
    // dateText, when given, is the date line's text instead of the clock's day; replaceForeign says
    // whether a file of the page's name that Orvanta did not write is replaced.
    CliRunHost(Console &console, platform::Shell &shell, platform::Clock &clock,
               const FileSelection &selection, const std::optional<QString> &dateText, bool replaceForeign);

    // Lists the folder with the pattern, as the file list shows it once its file type is chosen.
    const listing::FolderListing &list(const QString &folder, const QString &pattern);

    void setBusyPointer(bool) override {}
    void uncheckBackgroundImage() override {}
    void setListPattern(const QString &pattern) override;
    QString listPattern() const override { return m_pattern; }
    QString listFolder() const override { return m_folder; }
    QStringList markedItems() const override { return m_marked; }
    void refreshList() override {}
    platform::Clock &clock() override { return m_clock; }
    // The files were listed a moment before the run, and only listed files are marked.
    QStringList goneEntries(const QString &, const QStringList &) override { return {}; }
    QString dateLineText() override { return m_dateText ? *m_dateText : RunHost::dateLineText(); }
    platform::MessageBoxes &messageBoxes() override { return m_boxes; }
    platform::Shell &shell() override { return m_shell; }

private:
    ConsoleMessageBoxes m_boxes;
    platform::Shell &m_shell;
    platform::Clock &m_clock;
    const FileSelection &m_selection;
    std::optional<QString> m_dateText;
    QString m_folder;
    QString m_pattern;
    listing::FolderListing m_listing;
    QStringList m_marked;
};
