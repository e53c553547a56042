// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

class PageRunWindow;
struct PageOptions;
struct PageRunServices;

// The window's page run: the busy pointer, the background guard (its box unchecked), the page's name,
// the run's pattern, the marked files still there, the question before a file Orvanta did not write is
// replaced, the page stored in one atomic step, the list refreshed, "Документ готов!" and the page
// opened when asked. A run that cannot store the page says so in a warning and leaves an earlier page of
// that name as it was. The record follows the run: the background switch, the folder and the entries
// are left as the page was written from them. Returns true when the page was stored.
bool GeneratePage(PageOptions &options, PageRunWindow &window, const PageRunServices &services);
