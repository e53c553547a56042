#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Removes the files an install manifest lists (one path a line, the last one perhaps without a line end),
# and then the manifest itself. Folders stay: they may hold other programs' files.
# Usage: tools/uninstall_manifest.sh MANIFEST
set -eu
manifest=$1
removed=0
while IFS= read -r path || [ -n "$path" ]; do
    if [ -e "$path" ] || [ -L "$path" ]; then
        rm -f -- "$path"
        removed=$((removed + 1))
    fi
done <"$manifest"
rm -f -- "$manifest"
echo "make uninstall: removed $removed files."
