#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Runs a cross-built Windows program under Wine, with Wine's debug output off, in the Wine prefix that
# WINEPREFIX names (the build tree's own) and with WINEPATH, where given, as the DLL search path: the
# runner of CTest's emulator for the Windows tests, and of the screenshot.
# Usage: WINEPREFIX=... [WINEPATH=...] wine_run.sh WINE PROGRAM [ARGUMENT...]
set -eu
wine=$1
shift
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"
WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
WINEDLLOVERRIDES="mscoree=;mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES

# Without a console window Qt would log, and QtTest report, through OutputDebugString only.
QT_FORCE_STDERR_LOGGING=1
export QT_FORCE_STDERR_LOGGING
# Wine keeps the host's QT_ variables from Windows programs and passes WINEQT_... as QT_... instead.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "WINE$name=\$$name; export WINE$name"
done

# The prefix is made once, by the first of the tests that run side by side.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    flock "$WINEPREFIX/.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || "$1" wineboot -i >/dev/null 2>&1' sh "$wine"
fi
exec "$wine" "$@"
