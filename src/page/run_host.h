// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/clock.h"
#include "platform/long_date.h"
#include "platform/missing_names.h"

#include <QString>
#include <QStringList>

namespace platform {
class MessageBoxes;
class Shell;
} // namespace platform

// What a page run needs of the window that started it. The window implements it; tests record it.
class RunHost
{
public:
    virtual ~RunHost() = default;

    // Shows the busy pointer over the whole window, or the normal pointer again.
    virtual void setBusyPointer(bool busy) = 0;

    // Unchecks the background-picture box; its handler runs as after a click.
    virtual void uncheckBackgroundImage() = 0;

    // Sets the file list's name pattern. Setting the pattern it already holds changes nothing; any
    // re-read keeps the marks of the items that stay listed, so no marked file is dropped.
    virtual void setListPattern(const QString &pattern) = 0;

    // The file list's name pattern.
    virtual QString listPattern() const = 0;

    // The folder the file list shows, as a full path.
    virtual QString listFolder() const = 0;

    // The names of the marked items of the file list, in list order.
    virtual QStringList markedItems() const = 0;

    // Reads the file list again from its folder with the same pattern, keeping the marks.
    virtual void refreshList() = 0;

    // The message boxes the run shows.
    virtual platform::MessageBoxes &messageBoxes() = 0;

    // The system's "open" action for the finished page.
    virtual platform::Shell &shell() = 0;

    // The clock that gives the date line its date.
    virtual platform::Clock &clock() = 0;

    // The text of the date line: the clock's day in the user's long date format. A host that was given
    // a text of its own for the line gives that instead.
    virtual QString dateLineText() { return platform::longDate(clock().today()); }

    // Which of the marked files the folder no longer holds, so the page gets no broken entry. A host
    // whose list was read at the start of the run knows without looking again.
    virtual QStringList goneEntries(const QString &folder, const QStringList &marked)
    {
        return platform::missingNames(folder, marked);
    }
};
