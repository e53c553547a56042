#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Runs every libFuzzer target of a fuzz build for a bounded time, each from a copy of its seed corpus, so
# the repository is not written. A crash fails the run and its input is kept in BUILD/crashes/. The
# targets and their corpora come from BUILD/fuzz_targets.tsv, which the build writes.
# Usage: tools/fuzz.sh BUILD SECONDS [REPORT]
#   REPORT  where one line saying what ran goes, for the summary of `make test`: REPORT.txt when every
#           target ran without a crash, REPORT.failed otherwise.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
report=${3:-}
tell() {
    if [ -n "$report" ]; then echo "$2" >"$report.$1"; fi
}
list=$build/fuzz_targets.tsv
crashes=$build/crashes

if [ ! -s "$list" ]; then
    echo "fuzz: $list is missing: build the fuzz preset first" >&2
    tell failed "fuzzing: not run, the fuzz build is missing"
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$crashes"
targets=0
runs=0
tab=$(printf '\t')
while IFS=$tab read -r name program corpus; do
    mkdir -p "$work/$name"
    cp "$corpus"/* "$work/$name/"
    echo "fuzz: $name for $seconds s"
    if ! ASAN_OPTIONS=detect_leaks=1 \
        LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$program" -max_total_time="$seconds" -max_len=4096 -timeout=30 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$crashes/$name-" "$work/$name" 2>"$work/$name.log" </dev/null; then
        tail -n 60 "$work/$name.log"
        echo "fuzz: $name failed; its input is in $crashes/"
        tell failed "fuzzing: $name failed, its input kept in $crashes/"
        exit 1
    fi
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
    added=$(sed -n 's/^stat::new_units_added: *//p' "$work/$name.log")
    echo "fuzz: $name: ${executed:-0} inputs run, ${added:-0} new ones found"
    targets=$((targets + 1))
    runs=$((runs + ${executed:-0}))
done <"$list"
tell txt "fuzzing: $targets targets for $seconds s each, $runs inputs, no crash"
