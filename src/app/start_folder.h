// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

// The folder the window's lists start on, for FOLDER of the command line.
struct StartFolder
{
    QString path;    // a clean absolute path
    QString warning; // why FOLDER was not taken, naming it; empty when it was
};

// FOLDER by its text alone, without asking any file system, so that the window shows at once even on a
// folder of a file system that stopped answering. FOLDER may be a path, relative to the working folder
// or absolute, or a file URL with a path of this machine (file:///…, file://localhost/…). Without
// FOLDER the lists start on fallback; so they do, with a warning, for an address of any other kind
// (http://…) and for a file URL without a path or of another host.
StartFolder startFolder(const QString &folder, const QString &fallback);

// Why the lists cannot open the path of a taken FOLDER: it is not there, or it is no folder; the empty
// text when it is a folder. Asks the file system, so the window asks it on a thread of its own; the
// lists themselves go to the nearest folder above one that is not there.
QString startFolderWarning(const QString &path);
