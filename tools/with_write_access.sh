#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Runs a command that writes under a folder: as it is when the user may write there (or is root),
# otherwise through sudo. Without sudo it says in one line to run the target as root, and stops.
# Usage: tools/with_write_access.sh TARGET FOLDER COMMAND [ARGUMENT]...
set -eu
target=$1
folder=$2
shift 2

# The folder may not exist yet: what counts is the nearest folder above it that does.
existing=$folder
while [ ! -e "$existing" ]; do
    existing=$(dirname "$existing")
done

if [ "$(id -u)" = 0 ] || [ -w "$existing" ]; then
    exec "$@"
elif command -v sudo >/dev/null 2>&1; then
    echo "make $target: $folder is not writable by $(id -un): running through sudo."
    exec sudo "$@"
else
    echo "make $target: $folder is not writable and there is no sudo: run the command as root, or install sudo."
    exit 1
fi
