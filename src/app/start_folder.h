// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

// The folder the window's lists start on, for FOLDER of the command line.
struct StartFolder
{
    QString path;    // a clean absolute path
    QString warning; // why FOLDER was not taken, naming it; empty when it was
};

// FOLDER may be a path, relative to the working folder or absolute, or a file:// URL. Without FOLDER, and
// for one that does not exist or is not a folder, the lists start on fallback.
StartFolder startFolder(const QString &folder, const QString &fallback);
