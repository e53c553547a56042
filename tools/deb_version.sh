#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The version of the Debian package that `make deb` builds from this tree: that of the top entry of
# debian/changelog when it is an entry for the version of project(), otherwise a snapshot of that
# version, VERSION~dev-1, which sorts before its release VERSION-1. So a new version in project() builds a
# package that says what it holds before its changelog entry is written.
# Usage: tools/deb_version.sh             prints that version
#        tools/deb_version.sh --entry FILE  puts the snapshot's entry on top of the changelog FILE (a copy),
#                                           and leaves FILE as it is for a release
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
version=$("$root/tools/project_version.sh")
top=$(sed -n '1s/^orvanta (\([^)]*\)).*/\1/p' "$root/debian/changelog")
case $top in
"$version"-*) package=$top ;;
*) package=$version~dev-1 ;;
esac

if [ "${1:-}" != --entry ]; then
    echo "$package"
    exit 0
fi
file=$2
[ "$package" != "$top" ] || exit 0
maintainer=$(sed -n 's/^Maintainer: //p' "$root/debian/control")
# The day of SOURCE_DATE_EPOCH where it is set, so the same tree can build the same package.
date=$(date -R ${SOURCE_DATE_EPOCH:+-d "@$SOURCE_DATE_EPOCH"})
{
    printf 'orvanta (%s) UNRELEASED; urgency=medium\n\n' "$package"
    printf '  * Orvanta %s before its release: built from the repository.\n\n' "$version"
    printf ' -- %s  %s\n\n' "$maintainer" "$date"
    cat "$file"
} >"$file.new"
mv "$file.new" "$file"
