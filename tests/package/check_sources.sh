#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The packaging files that must carry the version or the licence carry those of the project: the top
# entry of debian/changelog is this version, so is the newest release of the metainfo, and
# debian/copyright holds the text of LICENSE.
#   check_sources.sh SOURCE_DIR VERSION METAINFO
set -eu
source_dir=$1 version=$2 metainfo=$3
status=0

top=$(head -n 1 "$source_dir/debian/changelog")
case $top in
"orvanta ($version-"[0-9]*") "*) ;;
*)
    echo "debian/changelog starts with '$top', not with an entry for $version"
    status=1
    ;;
esac

newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1)
if [ "$newest" != "<release version=\"$version\"" ]; then
    echo "the newest release of the metainfo is '$newest', not $version"
    status=1
fi

# LICENSE without its SPDX line, as debian/copyright holds it: each line indented, " ." for empty ones.
expected=$(sed '1d' "$source_dir/LICENSE" | sed '/./,$!d' | sed 's/^$/./; s/^/ /')
held=$(sed -n '/^License: LicenseRef-Kelvane-Freeware$/,$p' "$source_dir/debian/copyright" | sed -n '/^ /p')
if [ "$held" != "$expected" ]; then
    echo "debian/copyright does not hold the text of LICENSE:"
    printf '%s\n' "$expected" >"${TMPDIR:-/tmp}/orvanta-licence.$$"
    printf '%s\n' "$held" | diff -u "${TMPDIR:-/tmp}/orvanta-licence.$$" - || true
    rm -f "${TMPDIR:-/tmp}/orvanta-licence.$$"
    status=1
fi
exit $status
