// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

class PageRunWindow;
struct PageOptions;
struct PageRunServices;

// The window's page run: the busy pointer, the background guard (its box unchecked), the page's name,
// the run's pattern, the marked files still there, the question before a file Orvanta did not write is
// replaced, the page stored in one atomic step, the list made current, "Документ готов!" and the page
// opened when asked. A run that cannot store the page says so in a warning and leaves an earlier page of
// that name as it was. The record follows the run: the background switch and the folder are left as
// the page was written from them. Returns true when the page was stored.
//
// What waits for the file system (the look into the folder and at the target, the store) runs on a
// thread of its own, and the window goes on painting meanwhile; the boxes come in the same order as
// ever. Should the program be asked to quit during the run, a store under way finishes and nothing
// more is told.
bool GeneratePage(PageOptions &options, PageRunWindow &window, const PageRunServices &services);
