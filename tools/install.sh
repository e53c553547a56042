#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Installs a build tree with `cmake --install --strip`, under DESTDIR when it is set, and keeps for
# `make uninstall` the installed files as written (BUILD/installed_files.txt, DESTDIR included) and the
# folders that the install made because they were not there before (BUILD/installed_folders.txt). A
# folder that was there before the first install is never in that list, so uninstall cannot remove it.
# sudo is used only for a PREFIX the user may not write, and never with DESTDIR.
# Usage: [DESTDIR=...] tools/install.sh BUILD PREFIX
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$1
prefix=$2
destdir=${DESTDIR:-}
folders=$build/installed_folders.txt

# The folders this install writes into, from an install into a scratch folder of the user's own.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" >/dev/null
new=$(mktemp)
trap 'rm -rf "$stage" "$new"' EXIT
# Those of an earlier install that are still there stay ours: it made them.
if [ -f "$folders" ]; then
    while IFS= read -r folder; do
        if [ -d "$folder" ]; then echo "$folder"; fi
    done <"$folders" >>"$new"
fi
# DESTDIR itself and the folders above it, where the install makes them.
folder=${destdir%/}
while [ -n "$folder" ] && [ ! -e "$folder" ]; do
    echo "$folder"
    folder=$(dirname "$folder")
done >>"$new"
(cd "$stage" && find . -mindepth 1 -type d) | while IFS= read -r folder; do
    folder=$destdir/${folder#./}
    case $folder in /*) ;; *) folder=/$folder ;; esac
    if [ ! -e "$folder" ] && ! grep -qxF -- "$folder" "$new"; then echo "$folder"; fi
done >>"$new"

if [ -n "$destdir" ]; then
    DESTDIR=$destdir cmake --install "$build" --strip
else
    "$here/with_write_access.sh" install "$prefix" cmake --install "$build" --strip
fi
cp "$new" "$folders"
# CMake's install_manifest.txt leaves DESTDIR out.
sed "s|^|$destdir|" "$build/install_manifest.txt" >"$build/installed_files.txt"
