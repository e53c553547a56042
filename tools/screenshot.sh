#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Takes a screenshot of the program's window under a virtual X server (Xvfb) into docs/screenshot.png.
# Usage: tools/screenshot.sh [program] [output]; `make screenshot` builds the program first.
set -eu
cd "$(dirname "$0")/.."
program=${1:-build/run/src/app/orvanta}
out=${2:-docs/screenshot.png}
# The window's caption carries major.minor of the version in project() of the top CMakeLists.txt.
version=$(tools/project_version.sh)
version=${version%.*}
caption=${ORVANTA_CAPTION:-Orvanta v$version}
mkdir -p "$(dirname "$out")"

xvfb-run -a -s "-screen 0 800x600x24" sh -c '
    program=$1 out=$2 caption=$3
    "$program" &
    pid=$!
    tries=0
    # Wait until the window exists, then give it a moment to paint.
    until id=$(xwininfo -name "$caption" 2>/dev/null | sed -n "s/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p") &&
        [ -n "$id" ]; do
        tries=$((tries + 1))
        if [ "$tries" -ge 100 ]; then
            kill "$pid"
            echo "no window \"$caption\" appeared" >&2
            exit 1
        fi
        sleep 0.2
    done
    sleep 1
    import -window "$id" "$out"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
' sh "$program" "$out" "$caption"
echo "wrote $out"
