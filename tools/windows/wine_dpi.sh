#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Sets the resolution of the screens of a Wine prefix, as Windows's scaling setting does (96 dots per
# inch at 100 %, 144 at 150 %): the LogPixels of the user's desktop settings, which Wine's programs
# read when they start. RUNNER with its ARGUMENTs runs a Windows program in that prefix (the build's
# Wine runner, or wine_run.sh with the Wine to run).
# Usage: wine_dpi.sh DPI RUNNER [ARGUMENT...]
set -eu
dpi=$1
shift
"$@" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null
