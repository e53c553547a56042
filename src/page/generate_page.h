// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

class QIODevice;
class RunHost;
struct PageOptions;

// The path of a name in a folder, joined by one separator.
QString pathInFolder(const QString &folder, const QString &name);

// The page's full path: the folder and "«fileName».html" joined by one separator, in the system's
// own form ("c:\photos\index.html" on Windows).
QString pageTargetPath(const QString &folder, const QString &fileName);

// True when a page stored at the path would replace a file (or a link) that Orvanta did not write,
// which the run replaces only when the user says yes.
bool replacesForeignFile(const QString &targetPath);

// The whole run: takes the folder and the marked files from the window, stores the page in one
// atomic step, reports the result in a message box and opens the page when asked. A run that cannot
// store the page says so in a warning and leaves an earlier page of that name as it was.
// Returns true when the page was stored.
bool GeneratePage(PageOptions &options, RunHost &host);

// The same run with the page stored at target instead of in the folder, for a caller that names the
// file itself; an empty target is the folder's page.
bool GeneratePage(PageOptions &options, RunHost &host, const QString &target);

// The run's steps up to the page, then the page written to the device as it goes, for a page that is
// not stored in a file (standard output). No box tells of success; false when a write failed, with the
// device's reason in its errorString().
bool writePage(QIODevice &device, PageOptions &options, RunHost &host);
