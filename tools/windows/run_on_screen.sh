#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Runs Windows programs one after the other through RUNNER (the build's Wine runner) on the X screen
# that DISPLAY names, then ends the Wine prefix's processes, so that no Wine process outlives the
# screen. Fails when any program fails.
# Usage: run_on_screen.sh RUNNER PROGRAM...
set -u
runner=$1
shift
status=0
for program in "$@"; do
    "$runner" "$program" || status=1
done
"$runner" wineboot --kill >/dev/null 2>&1 || true
exit "$status"
