#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# orvanta-page runs where there is no display: it needs Qt Core, and neither Qt Gui nor Qt Widgets.
#   check_linked_libraries.sh ORVANTA_PAGE
set -u
needed=$(objdump -p "$1" | awk '$1 == "NEEDED" { print $2 }')
echo "$needed"
if ! echo "$needed" | grep -q '^libQt6Core\.'; then
    echo "orvanta-page does not link Qt Core: is this the program?"
    exit 1
fi
if echo "$needed" | grep -q -e '^libQt6Gui\.' -e '^libQt6Widgets\.' -e '^libX11' -e '^libGL'; then
    echo "orvanta-page links a library of the display"
    exit 1
fi
