#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The packaging files that must carry the version or the licence carry those of the project: the top
# entry of debian/changelog is this version, so is the newest release of the metainfo, and
# debian/copyright holds the text of LICENSE. A changelog whose top entry is for an earlier version is
# one that has no entry for a new version yet: that ends with SKIP_CODE and says so, as long as the
# rest holds (the package is built as a snapshot then, tools/deb_version.sh).
#   check_sources.sh SOURCE_DIR VERSION METAINFO SKIP_CODE
set -eu
source_dir=$1 version=$2 metainfo=$3 skip=$4
status=0
pending=""

top=$(head -n 1 "$source_dir/debian/changelog")
entry=$(echo "$top" | sed -n 's/^orvanta (\([^)-]*\)-[0-9][^)]*) .*/\1/p')
if [ "$entry" = "$version" ]; then
    :
elif [ -n "$entry" ] && dpkg --compare-versions "$entry" lt "$version"; then
    pending="debian/changelog has no entry for $version yet (its top one is for $entry): the package is built as $(sh "$source_dir/tools/deb_version.sh")"
else
    echo "debian/changelog starts with '$top', not with an entry for $version"
    status=1
fi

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
if [ $status = 0 ] && [ -n "$pending" ]; then
    echo "SKIP: $pending"
    exit "$skip"
fi
exit $status
