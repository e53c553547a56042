#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
"""Orvanta on large folders, side by side with cp, tree and ls; orvanta-page beside tree -H, on one
large folder and on a tree of many folders.

Makes its own folders under a temporary directory (N empty files named like photos plus a few hundred
with Cyrillic and special-character names), runs the benchmark programs of this directory and the
baselines on each folder, and prints times, peak memory and the ratios of the targets.

Only the Python standard library is used. Wall time and peak memory (ru_maxrss from wait4) of
every process come from the small wrapper orvanta_peak_memory.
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


# One tree -H page per folder, as a shell loop over the folders of the tree it is started in. The
# script is fixed text: folder names reach tree as arguments, never as part of a command line.
TREE_PER_FOLDER = '''find . -type d | while IFS= read -r d; do
    (cd "$d" && tree -H . -P '*.jpg' -o out.html) || exit 1
done'''


class Measured:
    """One process run: wall time in seconds, peak resident memory in bytes, its output."""

    def __init__(self, wall, peak, output):
        self.wall = wall
        self.peak = peak
        self.output = output


PEAK_MEMORY = None  # the wrapper program that measures one run, set in main()


def run_process(args, cwd=None, env=None):
    with tempfile.TemporaryFile() as out, tempfile.NamedTemporaryFile("r") as result:
        proc = subprocess.run([PEAK_MEMORY, result.name] + list(args), cwd=cwd, env=env, stdout=out,
                              stderr=subprocess.PIPE)
        out.seek(0)
        text = out.read().decode(errors="replace")
        figures = dict(word.split("=") for word in result.read().split())
    if proc.returncode != 0:
        sys.exit(f"{args[0]} failed ({proc.returncode}):\n{proc.stderr.decode(errors='replace')}{text}")
    return Measured(int(figures["wall_ns"]) / 1e9, int(figures["maxrss_kb"]) * 1024, text)


def run_repeated(args, repeat, cwd=None, env=None):
    """The median wall time and peak memory of several runs, and every run's output."""
    runs = [run_process(args, cwd=cwd, env=env) for _ in range(repeat)]
    result = Measured(
        statistics.median(r.wall for r in runs),
        statistics.median(r.peak for r in runs),
        runs[-1].output,
    )
    result.outputs = [r.output for r in runs]
    return result


def median_once(measured, key="ns"):
    """The median of a figure that a program printed in each of several runs, in seconds for ns."""
    return statistics.median(once_value(out, key) for out in measured.outputs) / 1e9


def once_value(output, key):
    for word in output.split():
        if word.startswith(key + "="):
            return int(word[len(key) + 1 :])
    sys.exit(f"no {key} in output:\n{output}")


def make_folder(root, count):
    folder = os.path.join(root, f"photos-{count}")
    os.mkdir(folder)
    for i in range(count):
        name = f"IMG_{i:06d}.jpg" if i % 2 == 0 else f"DSC{i:06d}.jpg"
        open(os.path.join(folder, name), "wb").close()
    for template in SPECIAL_TEMPLATES:
        for i in range(SPECIAL_PER_TEMPLATE):
            open(os.path.join(folder, template.format(i=i)), "wb").close()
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
    return top


class Table:
    def __init__(self):
        self.rows = []

    def add(self, label, seconds, peak, cp, tree, note=""):
        self.rows.append((label, seconds, peak, cp, tree, note))

    def print(self):
        print(f"  {'':44s} {'time ms':>10s} {'x cp':>8s} {'x tree':>8s} {'peak MB':>9s}  note")
        for label, seconds, peak, cp, tree, note in self.rows:
            t = f"{seconds * 1000:10.2f}" if seconds is not None else f"{'-':>10s}"
            rc = f"{seconds / cp:8.2f}" if seconds is not None and cp else f"{'-':>8s}"
            rt = f"{seconds / tree:8.3f}" if seconds is not None and tree else f"{'-':>8s}"
            p = f"{peak / 1e6:9.1f}" if peak is not None else f"{'-':>9s}"
            print(f"  {label:44s} {t} {rc} {rt} {p}  {note}")


class Targets:
    def __init__(self):
        self.lines = []

    def add(self, size, what, value, limit, unit="x"):
        met = value <= limit
        self.lines.append(
            f"  {(f'{size:,} files' if size else 'window'):>13s}  {what:58s} {value:9.3f} {unit} (target <= {limit:g}) "
            f"{'met' if met else 'MISSED'}"
        )

    def print(self):
        print("\nTargets (ratios from this run):")
        for line in self.lines:
            print(line)


def google_benchmark(binary, folder, min_time, extra=(), env=None):
    """Mean real time in seconds per benchmark name of one Google Benchmark run."""
    args = [binary, f"--folder={folder}", "--benchmark_format=json", f"--benchmark_min_time={min_time}"]
    args += list(extra)
    result = run_process(args, env=env)
    times = {}
    for entry in json.loads(result.output)["benchmarks"]:
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[entry.get("time_unit", "ns")]
        times[entry["name"]] = entry["real_time"] * scale
    return times


def bench_page(args, bench_dir, root, folder, count, table, targets, figures):
    page_bench = os.path.join(bench_dir, "orvanta_page_bench")
    page = os.path.join(folder, "index.html")

    generate = run_repeated([page_bench, f"--folder={folder}", "--once=generate"], args.repeat)
    page_size = os.path.getsize(page)
    floor_source = os.path.join(root, f"floor-{count}.bin")
    shutil.copyfile(page, floor_source)
    floor_copy = os.path.join(folder, "floor-copy.html")
    cp = run_repeated(["cp", floor_source, floor_copy], args.repeat)
    synced = []
    for _ in range(args.repeat):
        synced.append(run_process(["cp", floor_source, floor_copy]).wall + run_process(["sync", floor_copy]).wall)
    cp_sync = Measured(statistics.median(synced), None, "")
    os.remove(floor_copy)
    tree = run_repeated(["tree", "-H", ".", "-P", "*.jpg", "-o", "out.html"], args.repeat, cwd=folder)
    os.remove(os.path.join(folder, "out.html"))

    times = google_benchmark(page_bench, folder, args.min_time)
    idle = run_repeated([page_bench, f"--folder={folder}", "--once=idle"], args.repeat)
    peaks = {}
    for what in ("memory", "file"):
        peaks[what] = run_repeated([page_bench, f"--folder={folder}", f"--once={what}"], 1).peak
    os.remove(os.path.join(folder, "index.html"))

    run = median_once(generate)
    table.add("cp of a page-sized file (the floor)", cp.wall, cp.peak, cp.wall, tree.wall,
              f"{page_size / 1e6:.1f} MB")
    table.add("cp + sync of that file", cp_sync.wall, None, cp.wall, tree.wall,
              "the floor when stored durably")
    table.add("tree -H . -P '*.jpg' -o out.html", tree.wall, tree.peak, cp.wall, tree.wall)
    table.add("writeDocument into memory", times["writeDocument/memory"], peaks["memory"], cp.wall, tree.wall,
              "repeated")
    table.add("writeDocument into a file", times["writeDocument/file"], peaks["file"], cp.wall, tree.wall,
              "repeated")
    table.add("GeneratePage, back to back", times["GeneratePage"], None, cp.wall, tree.wall,
              "repeated; each run waits for the last one's disk writes")
    table.add("GeneratePage once (page on disk)", run, generate.peak, cp.wall, tree.wall,
              "the whole run, recording window, fresh process")
    table.add("  that process, start to exit", generate.wall, generate.peak, cp.wall, tree.wall,
              "start-up + folder read + run")
    table.add("  that process without the run", idle.wall, idle.peak, cp.wall, tree.wall,
              "start-up + folder read")
    targets.add(count, "GeneratePage run / cp floor", run / cp.wall, 4)
    targets.add(count, "  (GeneratePage run / cp + sync, for reference)", run / cp_sync.wall, 4)
    figures.update(cp=cp, tree=tree, run=run)


def bench_list(args, bench_dir, folder, count, table, targets, figures, env):
    list_bench = os.path.join(bench_dir, "orvanta_list_bench")
    ls = run_repeated(["ls", "-1", folder], args.repeat)
    times = google_benchmark(list_bench, folder, args.min_time, env=env)
    fill = times["FileList/fill"]
    fill_once = run_repeated([list_bench, f"--folder={folder}", "--once=fill"], args.repeat, env=env)
    fill_run = run_repeated([list_bench, f"--folder={folder}", "--once=fill-run"], args.repeat, env=env)
    idle = run_repeated([list_bench, f"--folder={folder}", "--once=idle"], 1, env=env)
    freeze = run_process([list_bench, f"--folder={folder}", "--once=freeze"], env=env)
    gaps = {}
    for line in freeze.output.splitlines():
        words = line.split()
        if len(words) >= 3 and words[0] == "gap":
            gaps[words[1]] = int(words[2].split("=")[1]) / 1000
    os.remove(os.path.join(folder, "index.html"))

    cp, tree = figures["cp"].wall, figures["tree"].wall
    table.add("ls -1", ls.wall, ls.peak, cp, tree)
    table.add("file list: fill (the window's own list)", fill, fill_once.peak, cp, tree,
              f"x ls -1: {fill / ls.wall:.2f}; offscreen, 10 ms freeze gap {gaps['fill'] * 1000:.0f} ms")
    table.add("  fill, as a process of its own", fill_once.wall, fill_once.peak, cp, tree, "start-up + fill")
    table.add("  that process without the fill", idle.wall, idle.peak, cp, tree, "start-up, empty list shown")
    for name, label, gap in (("markAll", "select all", "markAll"), ("clearAll", "clear all", "clearAll"),
                             ("pattern", "a change of pattern", "pattern")):
        seconds = times[f"FileList/{name}"]
        table.add(f"  {label}", seconds, None, cp, tree,
                  f"x fill: {seconds / fill:.2f}; freeze gap {gaps[gap] * 1000:.0f} ms")
    run = median_once(fill_run)
    returned = median_once(fill_run, "returned_ns")
    table.add("fill + select all + GeneratePage + refresh", run, fill_run.peak, cp, tree,
              f"until the refreshed list is whole; freeze gap of the run {gaps['run'] * 1000:.0f} ms")
    table.add("  the same until GeneratePage returns", returned, None, cp, tree,
              "the refresh it starts still reads in the background")

    if count >= 100000:
        targets.add(count, "fill + whole run (100% marked) / tree -H", run / tree, 0.5)
        targets.add(count, "  (the same until GeneratePage returns, for reference)", returned / tree, 0.5)
        targets.add(count, "list fill / ls -1", fill / ls.wall, 3)
    for name, label in (("markAll", "select all"), ("clearAll", "clear all"), ("pattern", "pattern change")):
        targets.add(count, f"{label} / one fill", times[f"FileList/{name}"] / fill, 1)
    targets.add(count, "longest frozen frame while it fills, select/clear/pattern",
                max(gaps[k] for k in ("fill", "markAll", "clearAll", "pattern", "patternBack")) * 1000, 100, "ms")


def bench_window(args, bench_dir, folder, count, table, targets, env, start):
    window_start = os.path.join(bench_dir, "orvanta_window_start")
    bare_window = os.path.join(bench_dir, "orvanta_bare_window")
    window, bare = start
    listed = run_repeated([window_start, f"--folder={folder}"], args.repeat, env=env)
    fill = statistics.median(once_value(out, "fill_ns") for out in listed.outputs) / 1e9
    table.add("window: start, show, list this folder, idle", listed.wall, listed.peak, None, None,
              f"x bare window: memory {listed.peak / bare.peak:.2f}; the fill itself {fill * 1000:.0f} ms")
    if count >= 100000:
        targets.add(count, "peak memory, window with the folder listed / bare window", listed.peak / bare.peak, 3)


def bench_cli_folder(args, cli, folder, count, table, targets, figures):
    """orvanta-page on the one folder, start to exit, beside tree -H over the same folder."""
    run = run_repeated([cli, "--quiet", folder], args.repeat)
    os.remove(os.path.join(folder, "index.html"))
    tree = figures["tree"].wall
    table.add("orvanta-page DIR (start to exit)", run.wall, run.peak, figures["cp"].wall, tree,
              "the whole program: list, write, store")
    if count >= 100000:
        targets.add(count, "orvanta-page DIR / tree -H . -P '*.jpg' -o out.html", run.wall / tree, 0.3)


def bench_cli_tree(args, cli, root, targets):
    """orvanta-page --recursive over trees of many folders, beside one tree -H per folder; its peak
    memory over trees of different sizes, which must not grow with the number of folders."""
    files = args.tree_files
    sizes = sorted({max(2, args.tree_folders // 10), args.tree_folders})
    print(f"\n== orvanta-page --recursive over trees of {files} photos per folder")
    table = Table()
    peaks = {}
    for folders in sizes:
        top = make_tree(root, f"tree-{folders}", folders, files)
        run = run_repeated([cli, "--recursive", "--quiet", top], args.repeat)
        peaks[folders] = run.peak
        note = ""
        if folders == args.tree_folders:
            loop = run_repeated(["sh", "-c", TREE_PER_FOLDER], args.repeat, cwd=top)
            table.add(f"tree -H in a shell loop, {folders:,} folders", loop.wall, loop.peak, None, None,
                      "one tree process per folder")
            targets.add(folders * files, f"orvanta-page --recursive / one tree -H per folder ({folders:,} folders)",
                        run.wall / loop.wall, 0.5)
            note = f"x tree loop: {run.wall / loop.wall:.3f}"
        table.add(f"orvanta-page --recursive, {folders:,} folders", run.wall, run.peak, None, None, note)
        if not args.keep:
            shutil.rmtree(top)
    table.print()
    small, large = sizes[0], sizes[-1]
    targets.add(large * files, f"orvanta-page --recursive peak memory, {large:,} / {small:,} folders",
                peaks[large] / peaks[small], 1.1)


def bench_start(args, bench_dir, targets, env):
    """The window from process start to shown and idle, beside a bare Qt window of the same size."""
    window_start = os.path.join(bench_dir, "orvanta_window_start")
    bare_window = os.path.join(bench_dir, "orvanta_bare_window")
    window = run_repeated([window_start], max(args.repeat, 9), env=env)
    size = next(w.split("=")[1] for w in window.output.split() if w.startswith("size="))
    bare = run_repeated([bare_window, f"--size={size}"], max(args.repeat, 9), env=env)
    bare_text = run_repeated([bare_window, f"--size={size}", "--text"], max(args.repeat, 9), env=env)
    print(f"\n== Start to shown and idle (offscreen, {size} pixels, median of {max(args.repeat, 9)} starts)")
    table = Table()
    table.add("bare Qt window of the same size", bare.wall, bare.peak, None, None,
              f"in the process {median_once(bare) * 1000:.1f} ms")
    table.add("  the same with one line of text", bare_text.wall, bare_text.peak, None, None,
              f"x bare: {bare_text.wall / bare.wall:.2f}; the fonts' set-up; in the process "
              f"{median_once(bare_text) * 1000:.1f} ms")
    table.add("Orvanta's window Form1", window.wall, window.peak, None, None,
              f"x bare: time {window.wall / bare.wall:.2f}, memory {window.peak / bare.peak:.2f}; "
              f"in the process {median_once(window) * 1000:.1f} ms")
    table.print()
    targets.add(0, "start to shown and idle / bare window", window.wall / bare.wall, 1.3)
    return window, bare


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default="build/bench", help="the benchmark build (cmake -DORVANTA_BENCH=ON)")
    parser.add_argument("--sizes", default="1000,10000,100000", help="photo counts, comma separated")
    parser.add_argument("--repeat", type=int, default=5, help="runs per process measurement (median)")
    parser.add_argument("--min-time", default="0.5", help="Google Benchmark minimum time per benchmark, seconds")
    parser.add_argument("--keep", action="store_true", help="keep the test folders")
    parser.add_argument("--tree-folders", type=int, default=1000, help="folders of the tree orvanta-page walks")
    parser.add_argument("--tree-files", type=int, default=100, help="photos per folder of that tree")
    args = parser.parse_args()

    bench_dir = os.path.join(args.build_dir, "bench")
    global PEAK_MEMORY
    PEAK_MEMORY = os.path.abspath(os.path.join(bench_dir, "orvanta_peak_memory"))
    cli = os.path.abspath(os.path.join(args.build_dir, "src", "cli", "orvanta-page"))
    for tool in ("cp", "tree", "ls"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is not installed (make deps installs it)")
    sizes = [int(s) for s in args.sizes.split(",") if s]
    specials = len(SPECIAL_TEMPLATES) * SPECIAL_PER_TEMPLATE

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    root = tempfile.mkdtemp(prefix="orvanta-bench-")
    targets = Targets()
    try:
        start = bench_start(args, bench_dir, targets, env)
        for count in sizes:
            folder = make_folder(root, count)
            print(f"\n== {count + specials:,} files ({count:,} photos + {specials} special names) in {folder}")
            table = Table()
            figures = {}
            bench_page(args, bench_dir, root, folder, count, table, targets, figures)
            bench_list(args, bench_dir, folder, count, table, targets, figures, env)
            bench_window(args, bench_dir, folder, count, table, targets, env, start)
            bench_cli_folder(args, cli, folder, count, table, targets, figures)
            table.print()
            sys.stdout.flush()
            if not args.keep:
                shutil.rmtree(folder)
        bench_cli_tree(args, cli, root, targets)
        targets.print()
    finally:
        if not args.keep:
            shutil.rmtree(root, ignore_errors=True)
        else:
            print(f"\ntest folders kept in {root}")


if __name__ == "__main__":
    main()
