#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Removes the files an install manifest lists (one path a line, the last one perhaps without a line end),
# then the folders of the folder list that are empty now, the deepest first, and then both lists. The
# folder list (tools/install.sh writes it) holds only folders the install made; any other folder stays,
# and so does one of the list that holds files of someone else's.
# Usage: tools/uninstall_manifest.sh MANIFEST [FOLDERS]
set -eu
manifest=$1
folders=${2:-}
removed=0
while IFS= read -r path || [ -n "$path" ]; do
    if [ -e "$path" ] || [ -L "$path" ]; then
        rm -f -- "$path"
        removed=$((removed + 1))
    fi
done <"$manifest"
emptied=0
if [ -n "$folders" ] && [ -f "$folders" ]; then
    # Deepest first: a folder sorts after the folders it holds when the order is reversed.
    while IFS= read -r folder; do
        if [ -n "$folder" ] && [ -d "$folder" ] && [ ! -L "$folder" ] && rmdir -- "$folder" 2>/dev/null; then
            emptied=$((emptied + 1))
        fi
    done <<END
$(LC_ALL=C sort -r "$folders")
END
    rm -f -- "$folders"
fi
rm -f -- "$manifest"
echo "make uninstall: removed $removed files and $emptied folders."
