// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The window's own file list on a large folder, offscreen: filling it, select all, clear all and a new
// pattern. The freeze mode ticks a 10 ms timer while each of these runs and reports the longest gap
// between two ticks. The page run in the whole window is window_start's.
#include "bench_folder.h"

#include "window/browsing/file_list.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString windowPattern = QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp");
const QString otherPattern = QStringLiteral("*.jpg;*.jpeg");

// Lets the list lay itself out and paint, as it does before the user sees the change.
void settle()
{
    QCoreApplication::processEvents();
}

void fill(FileList &list, const QString &folder)
{
    list.setFolder(folder);
    settle();
}

// The items the list shows now; a read still running is not waited for.
int shownRows(const FileList &list)
{
    return list.count();
}

// Waits in the event loop until the list shows the folder's files, for a list that fills in the
// background.
void waitFilled(FileList &list, int expected)
{
    QElapsedTimer timer;
    timer.start();
    while (shownRows(list) < expected && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    settle();
}

struct Gaps
{
    qint64 longestMs = 0;
    int ticks = 0;
};

// Runs the action from the event loop with a 10 ms timer ticking, until done() holds, and returns the
// longest time between two ticks (or between the start and the first tick) while it ran.
Gaps longestGap(const std::function<void()> &action, const std::function<bool()> &done)
{
    Gaps gaps;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    QTimer ticker;
    ticker.setInterval(10);
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        gaps.longestMs = std::max(gaps.longestMs, now - last);
        last = now;
        ++gaps.ticks;
    });
    ticker.start();
    bool started = false;
    QTimer::singleShot(20, [&] {
        started = true;
        action();
    });
    while (!started || !done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // A few ticks after the end, so a gap that closes only after the action counts too.
    const qint64 end = clock.elapsed() + 50;
    while (clock.elapsed() < end)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return gaps;
}

int freeze(FileList &list, const QString &folder, int expected)
{
    const auto filled = [&] { return shownRows(list) >= expected; };
    const auto always = [] { return true; };
    struct Step
    {
        const char *name;
        std::function<void()> action;
        std::function<bool()> done;
    };
    const Step steps[] = {
        {"fill", [&] { list.setFolder(folder); }, filled},
        {"markAll", [&] { list.markAll(); }, always},
        {"clearAll", [&] { list.clearAll(); }, always},
        {"pattern", [&] { list.setPattern(otherPattern); }, always},
        {"patternBack", [&] { list.setPattern(windowPattern); }, filled},
    };
    for (const Step &step : steps) {
        const Gaps gaps = longestGap(step.action, step.done);
        std::printf("gap %s ms=%lld ticks=%d\n", step.name, static_cast<long long>(gaps.longestMs),
                    gaps.ticks);
    }
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchFolder bench = takeBenchArguments(argc, argv);
    QApplication app(argc, argv);
    if (bench.path.isEmpty()) {
        std::fprintf(stderr, "usage: %s --folder=PATH [--once=fill|freeze|idle] [benchmark flags]\n",
                     argv[0]);
        return 2;
    }
    // The file list as the window shows it: its size on the Files tab, the graphics pattern.
    FileList list;
    list.resize(185, 214);
    list.setPattern(windowPattern);
    list.show();
    settle();
    const int expected = int(graphicsFiles(bench.path).size());

    if (!bench.once.isEmpty()) {
        QElapsedTimer timer;
        timer.start();
        if (bench.once == QLatin1String("fill")) {
            fill(list, bench.path);
            waitFilled(list, expected);
        } else if (bench.once == QLatin1String("freeze")) {
            return freeze(list, bench.path, expected);
        } else if (bench.once != QLatin1String("idle")) {
            return 2;
        }
        printOnceResult(qPrintable(bench.once), timer.nsecsElapsed(), list.count());
        return list.count() == expected || bench.once == QLatin1String("idle") ? 0 : 1;
    }

    benchmark::RegisterBenchmark("FileList/fill", [&](benchmark::State &state) {
        for (auto _ : state) {
            fill(list, bench.path);
            waitFilled(list, expected);
        }
        state.counters["items"] = list.count();
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FileList/markAll", [&](benchmark::State &state) {
        fill(list, bench.path);
        waitFilled(list, expected);
        for (auto _ : state) {
            list.markAll();
            settle();
            state.PauseTiming();
            list.clearAll();
            settle();
            state.ResumeTiming();
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FileList/clearAll", [&](benchmark::State &state) {
        for (auto _ : state) {
            state.PauseTiming();
            list.markAll();
            settle();
            state.ResumeTiming();
            list.clearAll();
            settle();
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FileList/pattern", [&](benchmark::State &state) {
        // Every item marked, so the marks that stay are carried over too.
        list.markAll();
        bool other = false;
        for (auto _ : state) {
            other = !other;
            list.setPattern(other ? otherPattern : windowPattern);
            settle();
        }
        list.setPattern(windowPattern);
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
