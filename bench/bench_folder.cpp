// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "bench_folder.h"

#include "listing/folder_entries.h"
#include "page/file_types.h"

#include <algorithm>

#include <cstdio>
#include <cstring>

// Prepares what a benchmark process works on and prints its single-shot figures.
// takeBenchArguments pulls its own two options out and closes up argv in place, so it has to run
// before other code parses the arguments. The path it returns is what graphicsFiles reads to get
// the expected names, and printOnceResult writes the one line that a single-shot run leaves on
// stdout.
BenchFolder takeBenchArguments(int &argc, char **argv)
{
    BenchFolder result;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--folder=", 9) == 0)
            result.path = QString::fromLocal8Bit(argv[i] + 9);
        else if (std::strncmp(argv[i], "--once=", 7) == 0)
            result.once = QString::fromLatin1(argv[i] + 7);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    // Keeps argv null-terminated at its new length: prog --folder=/a --x becomes prog --x, argc is
    // 2 and argv[2] is null.
    argv[argc] = nullptr;
    return result;
}

QStringList graphicsFiles(const QString &folder)
{
    // Every part of the graphics pattern is "*.ext", so a check of the name's end is enough; this keeps
    // the benchmark's own set-up small beside what it measures.
    QStringList suffixes = runPattern(FileType::Graphics).split(QLatin1Char(';'));
    // Only the star goes: "*.jpg" leaves ".jpg", and the dot stays part of the match.
    for (QString &suffix : suffixes)
        suffix.remove(0, 1);
    QStringList names;
    const QStringList files = listing::readFolderEntries(folder, listing::EntryKinds::Files).files;
    for (const QString &name : files) {
        for (const QString &suffix : suffixes) {
            if (name.endsWith(suffix, Qt::CaseInsensitive)) {
                names.append(name);
                // A name is added once, even if several suffixes fit it.
                break;
            }
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

void printOnceResult(const char *what, qint64 nanoseconds, qint64 bytes)
{
    std::printf("%s ns=%lld bytes=%lld\n", what, static_cast<long long>(nanoseconds),
                static_cast<long long>(bytes));
    std::fflush(stdout);
}
