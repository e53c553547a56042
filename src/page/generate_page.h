#pragma once

#include <QString>

class RunHost;
struct PageOptions;

// The page's full path: the folder and "«fileName».html" joined by one separator.
QString pageTargetPath(const QString &folder, const QString &fileName);

// The whole run: takes the folder and the marked files from the window, stores the page in one
// atomic step, reports the result in a message box and opens the page when asked. A run that cannot
// store the page says so in a warning and leaves an earlier page of that name as it was.
// Returns true when the page was stored.
bool GeneratePage(PageOptions &options, RunHost &host);
