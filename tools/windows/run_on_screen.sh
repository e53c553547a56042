#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Runs Windows programs one after the other through RUNNER (the build's Wine runner) on the X screen
# that DISPLAY names, then ends the Wine prefix's processes, so that no Wine process outlives the
# screen. Fails when any program fails. With ORVANTA_WINE_DPI (144 for 150 %), the prefix's screens get
# that resolution first, as Windows's scaling setting gives it.
# Usage: [ORVANTA_WINE_DPI=DPI] run_on_screen.sh RUNNER PROGRAM...
set -u
runner=$1
shift
status=0
if [ -n "${ORVANTA_WINE_DPI:-}" ]; then
    "$(dirname "$0")/wine_dpi.sh" "$ORVANTA_WINE_DPI" "$runner" || exit 1
fi
for program in "$@"; do
    "$runner" "$program" || status=1
done
"$runner" wineboot --kill >/dev/null 2>&1 || true
exit "$status"
