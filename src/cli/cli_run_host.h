// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "cli/console_message_boxes.h"
#include "listing/folder_listing.h"
#include "page/run_host.h"

class Console;
class FileSelection;

// What a page run needs, without a window: the folder's files listed through the window's own listing,
// the chosen ones as the marked items, no pointer, messages on standard error.
class CliRunHost : public RunHost
{
public:
    CliRunHost(Console &console, platform::Shell &shell, const FileSelection &selection,
               const QString &longDate);

    // Lists the folder with the pattern, as the file list shows it once its file type is chosen.
    const listing::FolderListing &list(const QString &folder, const QString &pattern);

    void setBusyPointer(bool) override {}
    void uncheckBackgroundImage() override {}
    void setListPattern(const QString &pattern) override;
    QString listFolder() const override { return m_folder; }
    QStringList markedItems() const override { return m_marked; }
    void refreshList() override {}
    QString todayLongDate() override { return m_longDate; }
    platform::MessageBoxes &messageBoxes() override { return m_boxes; }
    platform::Shell &shell() override { return m_shell; }

private:
    ConsoleMessageBoxes m_boxes;
    platform::Shell &m_shell;
    const FileSelection &m_selection;
    QString m_longDate;
    QString m_folder;
    QString m_pattern;
    listing::FolderListing m_listing;
    QStringList m_marked;
};
