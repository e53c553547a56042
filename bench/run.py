#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
"""Orvanta on large folders against the floors and yardsticks of each measure; one table at the end.

Makes its own folders under a temporary directory (N empty files named like photos plus a few hundred
with Cyrillic and special-character names), runs the benchmark programs of this directory and the
baselines on each folder, and prints one table: each measure, what Orvanta took, what its baseline
took, their ratio and the goal.

The floors and yardsticks:
- the durable floor: orvanta_durable_floor, a small program that opens the folder, makes a new file in it
  with O_EXCL|O_NOFOLLOW, writes the page's bytes at once, syncs them, renames the file over the page's
  name and syncs the folder, timed inside its own process; with --pause it waits the window's pause
  before its clock; with --read-folder it reads the folder once with getdents64 first; with --recursive
  it reads and stores one page in every folder of a tree, one folder after the other, in one process;
- ls -1 over the same folder for the file list's fill;
- a bare Qt window of the same size, with one line of text for the start and without for memory.

The window's page run is timed from the click on the button to the run's end, with a pause of a user's
between marking the files and that click, so that the marks' painting is not counted in the run; its
floor waits as long before its clock, since a machine that has idled takes longer for the same work
than one still busy from starting the process, and the ratio to the floor without the pause is shown
beside it. The whole cycle from the folder's read to the list holding the page is timed without a
pause, and so is its floor.

Ratios are medians of paired runs, taken one after the other in turn, so that a change of the machine's
load meets both sides of a pair; a measure of a few milliseconds (the start, the run at a folder below
the largest) takes at least SHORT_PAIRS pairs, since the machine's own swings weigh more there. Only the
Python standard library is used. Wall time and peak memory (ru_maxrss from wait4) of every process come
from the small wrapper orvanta_peak_memory; a start is timed from the moment the wrapper starts the
process to the idle point the process prints, without the system's teardown of it after that.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

SPECIAL_TEMPLATES = [
    "Отпуск {i:03d}.jpg",
    "Дача & сад №{i}.jpg",
    "Моё фото «{i}».jpg",
    "100% готово {i}.jpg",
    "#{i} решётка.jpg",
    "вопрос? {i}.jpg",
    'кавычки "{i}".jpg',
    "<тег> {i}.jpg",
    "O'Neil {i}.jpg",
    "улыбка \U0001F600 {i}.jpg",
    "東京 {i}.jpg",
    "Ünïcödé  {i}.jpg",
]
SPECIAL_PER_TEMPLATE = 25

# The least number of pairs of a measure that lasts a few milliseconds.
SHORT_PAIRS = 25

PAGE = "index.html"
FLOOR_PAGE = "floor.html"


class Measured:
    """One process run: wall time in seconds, the moment it was started (monotonic nanoseconds), peak
    resident memory in bytes, its printed figures."""

    def __init__(self, wall, start, peak, output):
        self.wall = wall
        self.start = start
        self.peak = peak
        self.output = output

    def figure(self, key, scale=1e-9):
        """A key=value the program printed, in seconds for nanoseconds."""
        for word in self.output.split():
            if word.startswith(key + "="):
                return int(word[len(key) + 1:]) * scale
        sys.exit(f"no {key} in the output:\n{self.output}")

    def until_idle(self):
        """Seconds from the process's start to the idle point it printed. The system's teardown of the
        process after that (its memory, its threads, the watches it holds) is no part of a start."""
        return (self.figure("idle_at_ns", 1) - self.start) / 1e9


PEAK_MEMORY = None  # the wrapper program that measures one run, set in main()
ENV = None


def run_process(args, cwd=None):
    with tempfile.TemporaryFile() as out, tempfile.NamedTemporaryFile("r") as result:
        proc = subprocess.run([PEAK_MEMORY, result.name] + list(args), cwd=cwd, env=ENV, stdout=out,
                              stderr=subprocess.PIPE)
        out.seek(0)
        text = out.read().decode(errors="replace")
        figures = dict(word.split("=") for word in result.read().split())
    if proc.returncode != 0:
        sys.exit(f"{args[0]} failed ({proc.returncode}):\n{proc.stderr.decode(errors='replace')}{text}")
    return Measured(int(figures["wall_ns"]) / 1e9, int(figures["start_ns"]), int(figures["maxrss_kb"]) * 1024, text)


def remove(path):
    if os.path.exists(path):
        os.remove(path)


def settle():
    """Waits until what was written before (the folders just made, the files of an earlier run removed)
    is on the disk, so that its writes do not fall into the measures that follow."""
    os.sync()


def make_folder(root, count):
    folder = os.path.join(root, f"photos-{count}")
    os.mkdir(folder)
    for i in range(count):
        name = f"IMG_{i:06d}.jpg" if i % 2 == 0 else f"DSC{i:06d}.jpg"
        open(os.path.join(folder, name), "wb").close()
    for template in SPECIAL_TEMPLATES:
        for i in range(SPECIAL_PER_TEMPLATE):
            open(os.path.join(folder, template.format(i=i)), "wb").close()
    settle()
    return folder


def make_tree(root, name, folders, files):
    """A tree of that many folders with that many photos each: the top, groups of ten under it, and
    the rest spread over the groups. Returns its top folder."""
    top = os.path.join(root, name)
    paths = [top]
    groups = [os.path.join(top, f"group-{g:02d}") for g in range(min(9, folders - 1))]
    paths += groups
    for i in range(folders - len(paths)):
        paths.append(os.path.join(groups[i % len(groups)], f"folder-{i:04d}"))
    for path in paths:
        os.makedirs(path, exist_ok=True)
        for i in range(files):
            open(os.path.join(path, f"IMG_{i:04d}.jpg"), "wb").close()
    settle()
    return top


class Table:
    """The one table: measure, Orvanta, baseline, ratio, goal."""

    def __init__(self):
        self.rows = []

    def ratio(self, what, value, baseline, ratio, goal, unit="ms"):
        self.rows.append((what, value, baseline, ratio, goal, unit))

    def note(self, what, value, unit="ms"):
        self.rows.append((what, value, None, None, None, unit))

    @staticmethod
    def amount(value, unit):
        if value is None:
            return "-"
        if unit == "ms":
            return f"{value * 1000:.1f} ms"
        if unit == "MB":
            return f"{value / 1e6:.1f} MB"
        return f"{value:.1f} {unit}"

    def print(self):
        width = max(len(row[0]) for row in self.rows)
        print(f"\n{'measure':{width}s} {'Orvanta':>11s} {'baseline':>11s} {'ratio':>7s} {'goal':>8s}")
        missed = 0
        for what, value, baseline, ratio, goal, unit in self.rows:
            verdict = ""
            goal_text = ""
            if goal is not None:
                met = ratio <= goal
                missed += not met
                verdict = "met" if met else "MISSED"
                goal_text = f"<= {goal:g}"
            ratio_text = f"{ratio:.2f}" if ratio is not None else ""
            print(f"{what:{width}s} {self.amount(value, unit):>11s} {self.amount(baseline, unit):>11s} "
                  f"{ratio_text:>7s} {goal_text:>8s}  {verdict}")
        print(f"\n{len([r for r in self.rows if r[4] is not None]) - missed} goals met, {missed} missed")


def paired(repeat, *sides):
    """Runs the sides one after the other, repeat times; each side is a function that runs once and
    returns its Measured. Returns the list of runs of each side."""
    runs = [[] for _ in sides]
    for _ in range(repeat):
        for i, side in enumerate(sides):
            runs[i].append(side())
    return runs


def median_ratio(values, baselines):
    return statistics.median(v / b for v, b in zip(values, baselines))


def machine_load():
    with open("/proc/loadavg") as load:
        return " ".join(load.read().split()[:3])


def google_benchmark(binary, folder, min_time):
    """Mean real time in seconds per benchmark name of one Google Benchmark run."""
    args = [binary, f"--folder={folder}", "--benchmark_format=json", f"--benchmark_min_time={min_time}"]
    result = run_process(args)
    times = {}
    for entry in json.loads(result.output)["benchmarks"]:
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[entry.get("time_unit", "ns")]
        times[entry["name"]] = entry["real_time"] * scale
    return times


def bench_start(args, tools, table):
    """The window from process start to shown and idle, beside a window with one line of text; their
    peak memory beside a bare window."""
    repeat = max(args.repeat, SHORT_PAIRS)
    window, text = paired(repeat, lambda: run_process([tools["window"]]),
                          lambda: run_process([tools["bare"], "--size=417x383", "--text"]))
    bare = [run_process([tools["bare"], "--size=417x383"]) for _ in range(args.repeat)]
    built = statistics.median(run_process([tools["window"], "--built"]).figure("built_ns")
                              for _ in range(args.repeat))
    starts = [m.until_idle() for m in window]
    text_starts = [m.until_idle() for m in text]
    table.ratio("window start to idle / a window with one line of text", statistics.median(starts),
                statistics.median(text_starts), median_ratio(starts, text_starts), 1.2)
    table.note("  in that process: until the window has built all of itself", built)
    return statistics.median(m.peak for m in bare)


def bench_size(args, tools, root, count, table, bare_peak):
    folder = make_folder(root, count)
    label = f"{count:,}"
    try:
        page = os.path.join(folder, PAGE)
        floor_page = os.path.join(folder, FLOOR_PAGE)
        window_run = [tools["window"], f"--folder={folder}", "--run"]

        # Each run writes a new page, which reaches the list through its watch. The run alone is timed
        # with a user's pause before the click, the whole cycle without one.
        def run_window(*flags):
            def side():
                remove(page)
                return run_process(window_run + list(flags))
            return side

        # One run first for the page's size, which the floor writes.
        run_window()()
        size = os.path.getsize(page)

        def floor(*flags):
            def side():
                measured = run_process([tools["floor"], *flags, folder, FLOOR_PAGE, str(size)])
                remove(floor_page)
                return measured
            return side

        # The floor with one folder read is the baseline of the largest folders' measures only.
        largest = count >= 100000
        # The run waits a user's pause before its click, and its floor as long before its clock; the
        # floor without that pause, which begins on a machine still busy from its start, is shown beside.
        sides = [run_window("--pause"), floor("--pause"), floor()]
        if largest:
            sides += [run_window(), floor("--read-folder")]
        runs, floors, busy_floors, *whole = paired(args.repeat if largest else max(args.repeat, SHORT_PAIRS),
                                                   *sides)
        run_times = [m.figure("run_ns") for m in runs]
        floor_times = [m.figure("floor_ns") for m in floors]
        busy_floor_times = [m.figure("floor_ns") for m in busy_floors]
        table.ratio(f"window page run, {label} marked / the durable floor after the same pause",
                    statistics.median(run_times), statistics.median(floor_times),
                    median_ratio(run_times, floor_times), 1.5)
        table.ratio("  the same run / the floor without the pause", statistics.median(run_times),
                    statistics.median(busy_floor_times), median_ratio(run_times, busy_floor_times), None)
        if largest:
            # The whole cycle against the floor's own read and store, both timed inside their process.
            cycled, with_read = whole
            cycles = [m.figure("cycle_ns") for m in cycled]
            read_times = [m.figure("floor_ns") for m in with_read]
            table.ratio(f"fill + select all + run + list current, {label} / the floor with one folder read",
                        statistics.median(cycles), statistics.median(read_times), median_ratio(cycles, read_times),
                        2.1)
            longest = statistics.median(m.figure("longest_ms", 1e-3) for m in cycled)
            table.ratio(f"longest frozen frame of the window during a run at {label} (ms / 20 ms)",
                        longest, 0.020, longest / 0.020, 1.0)
            run_peak = statistics.median(m.peak for m in cycled)
            remove(page)
            listed_peak = statistics.median(run_process([tools["window"], f"--folder={folder}"]).peak
                                            for _ in range(args.repeat))
            table.ratio(f"peak memory, window with {label} listed / a bare window", listed_peak, bare_peak,
                        listed_peak / bare_peak, 2.0, "MB")
            table.ratio(f"peak memory, window during the run at {label} / a bare window", run_peak, bare_peak,
                        run_peak / bare_peak, 2.0, "MB")

        def cli():
            remove(page)
            return run_process([tools["cli"], "--quiet", folder])

        if largest:
            clis, floors_read = paired(args.repeat, cli, floor("--read-folder"))
            cli_times = [m.wall for m in clis]
            table.ratio(f"orvanta-page, {label}, whole process / the floor with one folder read",
                        statistics.median(cli_times), statistics.median(m.wall for m in floors_read),
                        median_ratio(cli_times, [m.wall for m in floors_read]), 1.6)
        else:
            table.note(f"orvanta-page, {label}, whole process", statistics.median(cli().wall for _ in range(args.repeat)))

        bench_list(args, tools, folder, label, table)
        times = google_benchmark(tools["page"], folder, args.min_time)
        table.note(f"  writing the page of {label} into memory", times["writeDocument/memory"])
        table.note(f"  writing the page of {label} into a file", times["writeDocument/file"])
        remove(page)
    finally:
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)


def bench_list(args, tools, folder, label, table):
    """The file list alone: its fill beside ls -1, and select all, clear all and a new pattern."""
    ls = statistics.median(run_process(["ls", "-1", folder]).wall for _ in range(args.repeat))
    times = google_benchmark(tools["list"], folder, args.min_time)
    freeze = run_process([tools["list"], f"--folder={folder}", "--once=freeze"])
    gaps = {}
    for line in freeze.output.splitlines():
        words = line.split()
        if len(words) >= 3 and words[0] == "gap":
            gaps[words[1]] = int(words[2].split("=")[1]) / 1000
    fill = times["FileList/fill"]
    table.ratio(f"file list: fill, {label} / ls -1", fill, ls, fill / ls, 3)
    for name, what in (("markAll", "select all"), ("clearAll", "clear all"), ("pattern", "a new pattern")):
        table.ratio(f"  {what}, {label} / one fill", times[f"FileList/{name}"], fill, times[f"FileList/{name}"] / fill,
                    1)
    longest = max(gaps.values())
    table.ratio(f"  longest frozen frame while it fills, selects, clears, filters, {label} (ms / 100 ms)",
                longest, 0.1, longest / 0.1, 1.0)


def bench_tree(args, tools, root, table):
    """orvanta-page --recursive over trees of many folders, beside the floor's walk of the same tree; its
    peak memory over trees of different sizes, which must not grow with the number of folders."""
    files = args.tree_files
    sizes = sorted({max(2, args.tree_folders // 10), args.tree_folders})
    peaks = {}
    for folders in sizes:
        top = make_tree(root, f"tree-{folders}", folders, files)
        try:
            cli = [tools["cli"], "--recursive", "--quiet", top]
            run_process(cli)
            size = os.path.getsize(os.path.join(top, PAGE))
            runs, walks = paired(args.repeat, lambda: run_process(cli),
                                 lambda: run_process([tools["floor"], "--recursive", top, FLOOR_PAGE, str(size)]))
            peaks[folders] = statistics.median(m.peak for m in runs)
            if folders == args.tree_folders:
                walls = [m.wall for m in runs]
                floor_walls = [m.wall for m in walks]
                table.ratio(f"orvanta-page --recursive, {folders:,} folders / the floor's walk of the tree",
                            statistics.median(walls), statistics.median(floor_walls),
                            median_ratio(walls, floor_walls), 1.6)
        finally:
            if not args.keep:
                shutil.rmtree(top, ignore_errors=True)
    small, large = sizes[0], sizes[-1]
    table.ratio(f"  its peak memory, {large:,} folders / {small:,} folders", peaks[large], peaks[small],
                peaks[large] / peaks[small], 1.1, "MB")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default="build/bench", help="the benchmark build (cmake -DORVANTA_BENCH=ON)")
    parser.add_argument("--sizes", default="10000,100000", help="photo counts, comma separated")
    parser.add_argument("--repeat", type=int, default=7, help="runs per measure (median)")
    parser.add_argument("--min-time", default="0.5", help="Google Benchmark minimum time per benchmark, seconds")
    parser.add_argument("--keep", action="store_true", help="keep the test folders")
    parser.add_argument("--tree-folders", type=int, default=1000, help="folders of the tree orvanta-page walks")
    parser.add_argument("--tree-files", type=int, default=100, help="photos per folder of that tree")
    args = parser.parse_args()

    bench_dir = os.path.join(args.build_dir, "bench")
    global PEAK_MEMORY, ENV
    PEAK_MEMORY = os.path.abspath(os.path.join(bench_dir, "orvanta_peak_memory"))
    ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    tools = {
        "window": os.path.abspath(os.path.join(bench_dir, "orvanta_window_start")),
        "bare": os.path.abspath(os.path.join(bench_dir, "orvanta_bare_window")),
        "floor": os.path.abspath(os.path.join(bench_dir, "orvanta_durable_floor")),
        "list": os.path.abspath(os.path.join(bench_dir, "orvanta_list_bench")),
        "page": os.path.abspath(os.path.join(bench_dir, "orvanta_page_bench")),
        "cli": os.path.abspath(os.path.join(args.build_dir, "src", "cli", "orvanta-page")),
    }
    if shutil.which("ls") is None:
        sys.exit("ls is not installed (Debian's coreutils)")
    sizes = [int(s) for s in args.sizes.split(",") if s]
    specials = len(SPECIAL_TEMPLATES) * SPECIAL_PER_TEMPLATE

    print(f"load average before: {machine_load()} on {os.cpu_count()} cores; each folder holds its photos "
          f"and {specials} special names, windows run offscreen")
    root = tempfile.mkdtemp(prefix="orvanta-bench-")
    table = Table()
    try:
        settle()
        bare_peak = bench_start(args, tools, table)
        for count in sizes:
            print(f"measuring {count:,} photos ...", flush=True)
            bench_size(args, tools, root, count, table, bare_peak)
        print("measuring orvanta-page --recursive ...", flush=True)
        bench_tree(args, tools, root, table)
        table.print()
        print(f"\nload average after: {machine_load()}")
    finally:
        if not args.keep:
            shutil.rmtree(root, ignore_errors=True)
        else:
            print(f"\ntest folders kept in {root}")


if __name__ == "__main__":
    main()
