#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The man pages render without a warning, and orvanta-page's names every option its --help lists.
#   check_man_pages.sh ORVANTA_PAGE MAN_DIR
set -u
program=$1
man_dir=$2
status=0
for page in "$man_dir"/*.1; do
    warnings=$(groff -k -Tutf8 -man -ww -z "$page" 2>&1)
    if [ -n "$warnings" ]; then
        printf '%s:\n%s\n' "$page" "$warnings"
        status=1
    fi
done
text=$(sed 's/\\-/-/g' "$man_dir/orvanta-page.1")
options=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
for option in $options; do
    # The page names each switch once; its "--no-" form it tells in one sentence.
    named=$(printf '%s\n' "$option" | sed 's/^--no-/--/')
    if ! printf '%s\n' "$text" | grep -q -e "$named\\b"; then
        echo "orvanta-page.1 does not name $option"
        status=1
    fi
done
exit $status
