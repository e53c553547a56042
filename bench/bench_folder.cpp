#include "bench_folder.h"

#include "page/generate_page.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

#include <cstdio>
#include <cstring>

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
    argv[argc] = nullptr;
    return result;
}

QStringList graphicsFiles(const QString &folder)
{
    // Names only: a sorted QDir listing would build and keep a file information record per file,
    // which would swamp the memory figures of the run itself.
    const QStringList patterns = QString::fromLatin1(graphicsPattern).split(QLatin1Char(';'));
    QStringList names;
    QDirIterator it(folder, patterns, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

void printOnceResult(const char *what, qint64 nanoseconds, qint64 bytes)
{
    std::printf("%s ns=%lld bytes=%lld\n", what, static_cast<long long>(nanoseconds),
                static_cast<long long>(bytes));
    std::fflush(stdout);
}
