// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/entry_names.h"
#include "page/page_options.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace run {

class FolderLookups;

// What the file list holds when a run starts: its folder, its name pattern and the marked names in list
// order. A list that follows its folder (a watch told it every change since it was read, or it was read
// a moment ago) knows more: the marked files that left the folder meanwhile, and the names of the
// folder that begin as the store's temporary files do; then the run need not look into the folder.
struct ListedFiles
{
    QString folder;
    QString pattern;
    EntryNames marked;
    bool followsFolder = false;
    QStringList gone{};
    QStringList leftoverCandidates{};
};

// One page to store: the record as the page is written from it (the folder), its entries, where it goes
// and the text of its date line; and, where known, the names in the folder that begin as the store's
// temporary files do, so the store need not read the folder to find what an earlier run left.
struct PageJob
{
    PageOptions options;
    EntryNames entries;
    QString targetPath;
    QString dateLine;
    std::optional<QStringList> leftoverCandidates;
};

// A run planned: the job, and everything the user must be told or asked before it is stored, in the
// order it is told. A plan shows, asks and opens nothing; the window and orvanta-page each say it in
// their own way.
struct PagePlan
{
    PageJob job;

    // A background picture was wanted but none was chosen: the warning is told, and the job has the
    // background colour instead (the window unchecks the picture's box).
    bool backgroundPictureMissing = false;

    // Why the page's name is refused, or the empty text; nothing is written when it is refused.
    QString nameRefusal;

    // The pattern the list is set to before the entries are taken, or the empty text where it keeps its
    // own. The job's entries are the marked names that it matches, as the list keeps their marks.
    QString listPattern;

    // The marked files the folder no longer holds; they are left out of the job. When every marked
    // file is gone nothing is written.
    QStringList goneEntries;
    // Whether the gone entries are known without looking into the folder: the list follows it.
    bool goneKnown = false;

    // The target is a file (or a link) that Orvanta did not write: it is replaced only after a yes.
    bool replacesForeignFile = false;

    bool allMarkedGone() const { return !goneEntries.isEmpty() && job.entries.isEmpty(); }

    // Whether the job may be stored (after a yes where it replaces a foreign file).
    bool mayStore() const { return nameRefusal.isEmpty() && !allMarkedGone(); }

    // Leaves the names that are gone out of the job.
    void leaveOut(const QStringList &gone);
};

// The rules of a run, which look at no file: the background guard, the page's name, the run's pattern
// and the target path (the folder's page, or target where a caller names the file itself), and what a
// list that follows its folder knows. Calls nothing that can wait, so any thread may plan, the
// window's too.
PagePlan planPage(const PageOptions &options, const ListedFiles &listed, const QString &dateLine,
                  const QString &target = QString());

// The plan's look-ups in the folder: which marked files are gone (where the list did not know), then
// what the target is. Each may wait for the file system. Nothing is looked up for a plan that may not
// store.
void lookUp(PagePlan &plan, FolderLookups &folder);

} // namespace run
