#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Renders the program icon at every size the desktops ask for from its one source,
# resources/icons/orvanta.svg, and the folder list's two folder pictures at their one size, with
# rsvg-convert (librsvg2-bin; `make icons` installs it and runs this).
# The PNG files are committed; run this again only to change the artwork.
set -eu
cd "$(dirname "$0")/.."
out=resources/icons
for size in $(cat "$out/sizes"); do
    rsvg-convert --width "$size" --height "$size" --output "$out/orvanta-$size.png" "$out/orvanta.svg"
done
for folder in folder-closed folder-open; do
    rsvg-convert --width 16 --height 16 --output "$out/$folder-16.png" "$out/$folder.svg"
done
