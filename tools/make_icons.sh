#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Renders the program icon at every size the desktops ask for from its one source,
# resources/icons/orvanta.svg, and the folder list's two folder pictures at their one size, with
# rsvg-convert (librsvg2-bin; `make icons` installs it and runs this).
# The PNG files and the pictures' header are committed; run this again only to change the artwork.
set -eu
cd "$(dirname "$0")/.."
out=resources/icons
for size in $(cat "$out/sizes"); do
    rsvg-convert --width "$size" --height "$size" --output "$out/orvanta-$size.png" "$out/orvanta.svg"
done
# The folder pictures go into the program as pixels (tools/png_pixels.py says why).
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
for folder in folder-closed folder-open; do
    rsvg-convert --width 16 --height 16 --output "$pictures/$folder.png" "$out/$folder.svg"
done
python3 tools/png_pixels.py src/window/browsing/folder_pictures.h folderPictureSize \
    openFolderPicture="$pictures/folder-open.png" closedFolderPicture="$pictures/folder-closed.png"
