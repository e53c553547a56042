#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Takes a picture of the Windows program's window: the unpacked zip's orvanta.exe under Wine on a
# virtual X server (Xvfb), so the picture shows what the zip holds, with nothing taken from the build.
# Usage: tools/windows/screenshot.sh [windows build folder] [output] [DPI]; `make screenshot-windows`
# builds the zip first. DPI is the screen's resolution as Windows's scaling gives it (96 at 100 %, the
# default, 144 at 150 %). Prints the window's client size as the X server sees it.
set -eu
cd "$(dirname "$0")/../.."
build=${1:-build/windows}
out=${2:-docs/screenshot-windows.png}
dpi=${3:-96}
# The window's caption carries major.minor of the version in project() of the top CMakeLists.txt.
version=$(tools/project_version.sh)
version=${version%.*}
caption=${ORVANTA_CAPTION:-Orvanta v$version}
program=$(ls "$build"/zip/*/orvanta.exe | head -n 1)
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
# A Wine prefix of its own for each resolution, whose Wine processes all know the virtual screen.
prefix=$(cd "$build" && pwd)/wine-screenshot
[ "$dpi" = 96 ] || prefix=$prefix-$dpi
mkdir -p "$(dirname "$out")"

# Room for the window at 150 % too.
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    wine=$1 prefix=$2 program=$3 out=$4 caption=$5 dpi=$6
    WINEPREFIX=$prefix tools/windows/wine_dpi.sh "$dpi" tools/windows/wine_run.sh "$wine"
    WINEPREFIX=$prefix tools/windows/wine_run.sh "$wine" "$program" &
    pid=$!
    tries=0
    # Wait until the window exists, then give it a moment to paint.
    until id=$(xwininfo -root -tree 2>/dev/null | grep "\"$caption\"" | awk "{print \$1}" | head -n 1) &&
        [ -n "$id" ]; do
        tries=$((tries + 1))
        if [ "$tries" -ge 300 ]; then
            kill "$pid"
            echo "no window \"$caption\" appeared" >&2
            exit 1
        fi
        sleep 0.2
    done
    sleep 3
    xwininfo -id "$id" | sed -n "s/^ *\(Width\|Height\): /window \1: /p"
    import -window "$id" "$out"
    WINEPREFIX=$prefix "$(dirname "$wine")/wineserver" -k 2>/dev/null || kill "$pid"
    wait "$pid" 2>/dev/null || true
' sh "$wine" "$prefix" "$program" "$out" "$caption" "$dpi"
echo "wrote $out"
