#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# orvanta-page's man page names every option that its --help lists (tests/desktop checks that it
# renders without a warning).
#   check_man_page_options.sh ORVANTA_PAGE MAN_PAGE
set -u
text=$(sed 's/\\-/-/g' "$2")
status=0
for option in $("$1" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    # The page names each switch once; its "--no-" form it tells in one sentence.
    named=$(printf '%s\n' "$option" | sed 's/^--no-/--/')
    if ! printf '%s\n' "$text" | grep -q -e "$named\\b"; then
        echo "$2 does not name $option"
        status=1
    fi
done
exit $status
