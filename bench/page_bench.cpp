// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Writing the page for a large folder, into memory and into a plain file, from the folder's files as
// the file list holds them: in its own table of names and its order. The whole run in the window is
// window_start's.
#include "bench_folder.h"

#include "listing/folder_listing.h"
#include "page/document.h"
#include "page/entry_names.h"
#include "page/file_types.h"
#include "page/page_options.h"
#include "page/page_writer.h"
#include "run/listed_names.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// A fixed text instead of today's date, so the page's content does not change with the day of the
// run.
const QString benchDate = QStringLiteral("20 декабря 2026 г.");

qint64 writeToMemory(const PageOptions &options, const EntryNames &entries)
{
    // Starts empty on each call, so growing the array is part of the measured time.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PageWriter writer(buffer);
    writeDocument(writer, options, benchDate, entries);
    // Flushed before the size is read, so that nothing the writer may still hold is missing from
    // the count.
    writer.flush();
    return bytes.size();
}

qint64 writeToFile(const PageOptions &options, const EntryNames &entries, const QString &path)
{
    QFile file(path);
    // Truncating lets every pass reuse the same path and begin with an empty file. A failed open
    // gives -1, which no written page can return.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    PageWriter writer(file);
    writeDocument(writer, options, benchDate, entries);
    writer.flush();
    return file.size();
}

QString plainFilePath(const QString &folder)
{
    // Lies in the measured folder itself; main lists that folder before the first write and
    // removes this file at the end.
    return folder + QStringLiteral("/plain-writer.html");
}

} // namespace

int main(int argc, char **argv)
{
    // Taken out first, since the check for unrecognized arguments further down would otherwise
    // reject --folder and --once.
    const BenchFolder bench = takeBenchArguments(argc, argv);
    QCoreApplication app(argc, argv);
    if (bench.path.isEmpty()) {
        std::fprintf(stderr, "usage: %s --folder=PATH [--once=memory|file|idle] [benchmark flags]\n",
                     argv[0]);
        return 2;
    }
    listing::FolderListing listed = listing::listFolder(bench.path, runPattern(FileType::Graphics));
    std::vector<int> rows = listed.rows;
    // The name table is moved into shared ownership rather than copied, so listed.names must not
    // be used after this.
    const EntryNames entries =
        run::listedNames(std::make_shared<const NameTable>(std::move(listed.names)), std::move(rows));
    PageOptions options;
    options.folder = bench.path;
    options.insertDate = true;

    if (!bench.once.isEmpty()) {
        // Started after the folder is listed, so the single-shot time covers the writing alone.
        QElapsedTimer timer;
        timer.start();
        qint64 bytes = 0;
        if (bench.once == QLatin1String("memory"))
            bytes = writeToMemory(options, entries);
        else if (bench.once == QLatin1String("file"))
            bytes = writeToFile(options, entries, plainFilePath(bench.path));
        else if (bench.once != QLatin1String("idle"))
            return 2;
        printOnceResult(qPrintable(bench.once), timer.nsecsElapsed(), bytes);
        // The elapsed time has been read by now, so the removal is not counted. After "memory" or
        // "idle" there may be no such file, and remove() then just returns false.
        QFile::remove(plainFilePath(bench.path));
        return bytes < 0 ? 1 : 0;
    }

    // The captures refer to main's locals, which holds because the registered benchmarks run
    // before main returns.
    benchmark::RegisterBenchmark("writeDocument/memory", [&](benchmark::State &state) {
        qint64 bytes = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(bytes = writeToMemory(options, entries));
        // Every pass writes the same page, so the last size stands for all: 50 passes of 2000000
        // bytes count as 100000000.
        state.SetBytesProcessed(state.iterations() * bytes);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("writeDocument/file", [&](benchmark::State &state) {
        qint64 bytes = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(bytes = writeToFile(options, entries, plainFilePath(bench.path)));
        state.SetBytesProcessed(state.iterations() * bytes);
    })->Unit(benchmark::kMillisecond);

    // Takes the library's own flags out of argv; whatever is left after that is unknown and ends
    // the process with 2.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Removed once after all passes, outside any timed loop.
    QFile::remove(plainFilePath(bench.path));
    return 0;
}
