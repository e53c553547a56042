// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>
#include <QStringList>

// What one benchmark process works on: the folder given by "--folder=PATH", taken out of the
// arguments before the benchmark library reads them.
struct BenchFolder
{
    QString path;
    QString once; // "--once=WHAT": run that one thing a single time and exit, for its peak memory
};

BenchFolder takeBenchArguments(int &argc, char **argv);

// The files of the folder that the graphics pattern matches, in code-unit order, standing
// in for the marked items of the list.
QStringList graphicsFiles(const QString &folder);

// Elapsed nanoseconds of one call, printed by the single-shot mode so the script can read it.
void printOnceResult(const char *what, qint64 nanoseconds, qint64 bytes);
