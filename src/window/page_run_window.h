// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "run/page_plan.h"

#include <QString>

#include <memory>

namespace platform {
class Clock;
class MessageBoxes;
class Shell;
} // namespace platform

namespace run {
class FolderLookups;
class PageStore;
} // namespace run

// What the page run does to the window and reads from it: the pointer, the picture's box and the file
// list. The window gives its own controls; tests record the calls.
class PageRunWindow
{
public:
    virtual ~PageRunWindow() = default;

    // Shows the busy pointer over the whole window, which takes no clicks or keys meanwhile but goes on
    // painting, or the normal pointer again.
    virtual void setBusyPointer(bool busy) = 0;

    // Unchecks the background-picture box; its handler runs as after a click.
    virtual void uncheckBackgroundImage() = 0;

    // Sets the file list's name pattern. Setting the pattern it already holds changes nothing; a new one
    // keeps the marks of the items that stay listed.
    virtual void setListPattern(const QString &pattern) = 0;

    // The file list's folder (a full path), its pattern and its marked names in list order, and what a
    // list that follows its folder knows besides.
    virtual run::ListedFiles listedFiles() const = 0;

    // Makes the file list current with its folder after a page was stored, keeping the marks: a list
    // that follows its folder has the page already, any other reads the folder again.
    virtual void refreshList() = 0;
};

// The services the window's run works through besides the window itself. The look-ups and the store
// are called on threads of their own; the look-ups are shared, since they may be left to end alone
// when the program quits meanwhile.
struct PageRunServices
{
    platform::MessageBoxes &messageBoxes;
    platform::Shell &shell;                     // opens the finished page
    platform::Clock &clock;                     // the date line's day
    std::shared_ptr<run::FolderLookups> folder; // which marked files are gone, what the target is
    run::PageStore &store;
};
