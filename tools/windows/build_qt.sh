#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Builds Qt's qtbase for 64-bit Windows (mingw-w64) from Debian's source package of the installed
# qt6-base, so that the host's moc, rcc and uic serve the cross-build. The result is kept in a cache
# folder outside the clone, keyed by the Qt version and the build flags, and reused by later runs.
#
# Usage: tools/windows/build_qt.sh [--prefix]
#   --prefix  only print the folder this Qt is (or would be) installed in.
# Environment: JOBS (parallel jobs, default: all cores), ORVANTA_QT_CACHE (default:
# ${XDG_CACHE_HOME:-$HOME/.cache}/orvanta).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
cache=${ORVANTA_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvanta}
jobs=${JOBS:-$(nproc)}

source_package=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)

# Only what the program and its tests use: Core, Gui, Widgets and Test, the windows, offscreen and
# minimal platform plugins and the windowsvista style. PNG is built into Gui; no image format plugin
# is needed. OpenGL stays on, as the windows platform plugin of this Qt does not compile without it.
# Debian's source leaves out the wintab header, hence no tablet events. Direct2D stays on (and with it
# its platform plugin), as this Qt builds the DirectWrite font database that the windows platform
# plugin uses only together with it.
flags="
-DBUILD_SHARED_LIBS=ON
-DCMAKE_BUILD_TYPE=Release
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
-DQT_BUILD_BENCHMARKS=OFF
-DFEATURE_sql=OFF
-DFEATURE_network=OFF
-DFEATURE_dbus=OFF
-DFEATURE_printsupport=OFF
-DFEATURE_concurrent=OFF
-DFEATURE_xml=OFF
-DINPUT_openssl=no
-DFEATURE_icu=OFF
-DFEATURE_system_zlib=OFF
-DFEATURE_system_pcre2=OFF
-DFEATURE_system_freetype=OFF
-DFEATURE_system_harfbuzz=OFF
-DFEATURE_system_png=OFF
-DFEATURE_system_jpeg=OFF
-DFEATURE_tabletevent=OFF
-DFEATURE_opengl=ON
-DFEATURE_jpeg=OFF
-DFEATURE_gif=OFF
-DFEATURE_ico=OFF
-DFEATURE_textmarkdownreader=OFF
-DFEATURE_textmarkdownwriter=OFF
"
# The key changes with the flags and the toolchain.
key=$(printf '%s\n%s\n' "$flags" "$version" | cat - "$toolchain" | sha256sum | cut -c1-12)
prefix=$cache/qt-$version-$key

# Qt's Russian texts come from Debian's qt6-translations-l10n, where the program looks for them: Qt's
# translations folder. Copied on every run, so an update of that package reaches the cached Qt.
add_translations() {
    mkdir -p "$prefix/translations"
    cp -u /usr/share/qt6/translations/qtbase_ru.qm "$prefix/translations/"
}

if [ "${1:-}" = --prefix ]; then
    echo "$prefix"
    exit 0
fi
if [ -f "$prefix/.complete" ]; then
    add_translations
    echo "qt: using $prefix"
    exit 0
fi

stage() { echo "qt: $*"; }
work=$cache/work-$key
log=$work/build.log
rm -rf "$work"
mkdir -p "$work"
started=$(date +%s)

# A private apt configuration: its own source list with deb-src entries for the suites of the
# system's deb entries, and its own state and cache folders, so that the system's apt is untouched.
stage "fetching the source of $source_package $version"
apt=$cache/apt
mkdir -p "$apt/parts" "$apt/state/lists/partial" "$apt/cache/archives/partial"
: >"$apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt/sources.list"
done
rm -f "$apt/parts/"*.sources
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/parts/$(basename "$f")"
done
aptopts="-o Dir::Etc::SourceList=$apt/sources.list -o Dir::Etc::SourceParts=$apt/parts
 -o Dir::State=$apt/state -o Dir::Cache=$apt/cache -o APT::Sandbox::User=root"
# shellcheck disable=SC2086
apt-get $aptopts -qq update
mkdir -p "$work/src"
# shellcheck disable=SC2086
(cd "$work/src" && apt-get $aptopts -qq source "$source_package=$version" >"$log" 2>&1) ||
    { tail -n 40 "$log"; exit 1; }
src=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d | head -n 1)

stage "configuring for x86_64-w64-mingw32 (log: $log)"
# shellcheck disable=SC2086
cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    $flags >>"$log" 2>&1 || { tail -n 60 "$log"; exit 1; }

# Ninja's "[done/total]" status, shortened to a line per 5 per cent; the whole output goes to the log.
stage "building with $jobs jobs"
status=$work/status
{ rc=0; cmake --build "$work/build" --parallel "$jobs" 2>&1 || rc=$?; echo "$rc" >"$status"; } | awk -v logfile="$log" '
    { print >>logfile }
    /^\[[0-9]+\/[0-9]+\]/ {
        split(substr($1, 2), n, "/"); n[2] = int(n[2]); p = int(100 * n[1] / n[2]);
        if (p >= last + 5) { printf "qt: %3d%% (%s of %s steps)\n", p, n[1], n[2]; fflush(); last = p }
    }'
if [ "$(cat "$status")" != 0 ]; then
    grep -A 30 'FAILED:' "$log" | head -n 80 || tail -n 60 "$log"
    exit 1
fi

stage "installing into $prefix"
rm -rf "$prefix"
cmake --install "$work/build" >>"$log" 2>&1 || { tail -n 40 "$log"; exit 1; }
add_translations
touch "$prefix/.complete"
rm -rf "$work"
stage "done in $(($(date +%s) - started)) s"
