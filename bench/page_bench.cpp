// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Writing the page for a large folder: into memory, into a plain file, and the whole run with the
// tests' recording window in place of Form1's (the page stored in the folder).
#include "bench_folder.h"

#include "page/document.h"
#include "page/page_options.h"
#include "page/page_writer.h"
#include "run/page_path.h"
#include "support/recording_window.h"
#include "window/generate_page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QString benchDate = QStringLiteral("20 декабря 2026 г.");

PageOptions benchOptions(const QString &folder, const QStringList &marked)
{
    PageOptions options;
    options.folder = folder;
    options.selectedEntries = marked;
    options.insertDate = true;
    return options;
}

qint64 writeToMemory(const PageOptions &options)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PageWriter writer(buffer);
    writeDocument(writer, options, benchDate);
    writer.flush();
    return bytes.size();
}

qint64 writeToFile(const PageOptions &options, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    PageWriter writer(file);
    writeDocument(writer, options, benchDate);
    writer.flush();
    return file.size();
}

qint64 generate(const QString &folder, const QStringList &marked)
{
    PageOptions options;
    RecordingWindow window(folder, marked);
    if (!GeneratePage(options, window, window.services()))
        return -1;
    return QFileInfo(run::pageTargetPath(folder, options.fileName)).size();
}

QString plainFilePath(const QString &folder)
{
    return folder + QStringLiteral("/plain-writer.html");
}

} // namespace

int main(int argc, char **argv)
{
    const BenchFolder bench = takeBenchArguments(argc, argv);
    QCoreApplication app(argc, argv);
    if (bench.path.isEmpty()) {
        std::fprintf(stderr, "usage: %s --folder=PATH [--once=memory|file|generate|idle] [benchmark flags]\n",
                     argv[0]);
        return 2;
    }
    const QStringList marked = graphicsFiles(bench.path);
    const PageOptions options = benchOptions(bench.path, marked);

    if (!bench.once.isEmpty()) {
        QElapsedTimer timer;
        timer.start();
        qint64 bytes = 0;
        if (bench.once == QLatin1String("memory"))
            bytes = writeToMemory(options);
        else if (bench.once == QLatin1String("file"))
            bytes = writeToFile(options, plainFilePath(bench.path));
        else if (bench.once == QLatin1String("generate"))
            bytes = generate(bench.path, marked);
        else if (bench.once != QLatin1String("idle"))
            return 2;
        printOnceResult(qPrintable(bench.once), timer.nsecsElapsed(), bytes);
        return bytes < 0 ? 1 : 0;
    }

    benchmark::RegisterBenchmark("writeDocument/memory", [&](benchmark::State &state) {
        qint64 bytes = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(bytes = writeToMemory(options));
        state.SetBytesProcessed(state.iterations() * bytes);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("writeDocument/file", [&](benchmark::State &state) {
        qint64 bytes = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(bytes = writeToFile(options, plainFilePath(bench.path)));
        state.SetBytesProcessed(state.iterations() * bytes);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GeneratePage", [&](benchmark::State &state) {
        qint64 bytes = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(bytes = generate(bench.path, marked));
        state.SetBytesProcessed(state.iterations() * bytes);
    })->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QFile::remove(plainFilePath(bench.path));
    return 0;
}
