#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Runs a cross-built Windows program under Wine, with Wine's debug output off but for the loader's
# errors, and a UTF-8 locale, in the Wine prefix that WINEPREFIX names (the build tree's own) and with
# WINEPATH, where given, as the DLL search path: the runner of CTest's emulator for the Windows tests,
# and of the screenshot. Everything here that starts Wine goes through it.
#   --serve  starts the prefix's Wine server to stay until --end, makes the prefix and starts its
#            services: the programs started afterwards side by side all meet a server and a prefix
#            that are ready, instead of the first of them starting the server for the rest while they
#            wait, and no program of the prefix keeps a test's output open.
#   --end    ends the server and every program of the prefix.
# Usage: WINEPREFIX=... [WINEPATH=...] wine_run.sh WINE PROGRAM [ARGUMENT...] | --serve | --end
set -eu
wine=$1
shift
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"
# A program that Wine cannot load (a DLL not found or failing to start) ends with no word of its own:
# the loader's errors say why.
WINEDEBUG=-all,err+module
# Wine stores Windows names in the Unix file system through the Unix locale: without a UTF-8 one it
# cannot store a name in Cyrillic. The same locale whatever the caller's, so a run under cron or env -i
# is the run of a desktop session.
LC_ALL=C.UTF-8
LANG=C.UTF-8
# No Mono or Gecko: nothing here needs them, and their installers would ask.
WINEDLLOVERRIDES="mscoree=;mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES LC_ALL LANG

# Without a console window Qt would log, and QtTest report, through OutputDebugString only.
QT_FORCE_STDERR_LOGGING=1
export QT_FORCE_STDERR_LOGGING
# Wine keeps the host's QT_ variables from Windows programs and passes WINEQT_... as QT_... instead.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "WINE$name=\$$name; export WINE$name"
done

wineserver=$(dirname "$wine")/wineserver
ready=$WINEPREFIX/.orvanta-ready
# The prefix is made once, by the first of the programs that start side by side. Debian's Wine does not
# load its own Windows fonts (Tahoma, MS Sans Serif: fonts-wine) from where the package puts them, so
# they go into the prefix's font folder, where Windows keeps its fonts. A program that crashes writes
# its backtrace and ends, instead of waiting on a screen for someone to close Wine's crash dialog.
# The lock's file stays with flock alone (-o): the Wine server and services that wineboot starts would
# hold it otherwise, and every other program would wait until they end.
make_prefix() {
    [ -f "$ready" ] && return 0
    mkdir -p "$WINEPREFIX"
    flock -o "$WINEPREFIX/.lock" sh -c '
        [ -f "$1" ] && exit 0
        "$2" wineboot -i >/dev/null 2>&1
        if [ -d "$3" ]; then cp "$3"/* "$WINEPREFIX/drive_c/windows/Fonts/"; fi
        "$2" reg add "HKCU\\Software\\Wine\\WineDbg" /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
        touch "$1"' sh "$ready" "$wine" /usr/share/wine/fonts
}

case ${1:-} in
--serve)
    mkdir -p "$WINEPREFIX"
    # A server left from a run that was stopped takes no second one beside it: it goes first.
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    "$wineserver" -p </dev/null >/dev/null 2>&1
    make_prefix
    # The prefix's services start with the first program and stay with the server; started by a
    # test, they would hold its output open, and CTest would wait for its end until the server's.
    "$wine" wineboot </dev/null >/dev/null 2>&1
    ;;
--end)
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    ;;
*)
    make_prefix
    exec "$wine" "$@"
    ;;
esac
