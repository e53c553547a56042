#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The resources of a Windows program read back from its .exe with icoutils, as Explorer finds them: the
# icon group with every size, each string of the version resource, and the manifest.
#   check_resources.sh EXE "ICON SIZES" A.B.C.D KEY=VALUE... [--manifest TEXT...]
# A.B.C.D is the file and product version in the numbers of the version resource, every KEY=VALUE a
# string of it; every TEXT after --manifest is a piece the manifest holds.
set -eu
exe=$1 sizes=$2 numbers=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "$(basename "$exe"): $*"
    status=1
}

# The icon group, extracted as an .ico, lists one 32-bit image for each size.
if wrestool --extract --type=group_icon "$exe" >"$work/icon.ico" 2>"$work/error" && [ -s "$work/icon.ico" ]; then
    icotool --list "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=32.*/\1x\2/p' \
        >"$work/found_sizes"
    for size in $sizes; do echo "${size}x$size"; done >"$work/expected_sizes"
    if ! diff -u "$work/expected_sizes" "$work/found_sizes" >"$work/diff"; then
        fail "the icon's 32-bit images differ from the sizes $sizes (- missing, + not expected):"
        cat "$work/diff"
    fi
else
    fail "no icon group: $(cat "$work/error")"
fi

# The version resource is UTF-16: each string's name ends a line that starts with the binary header of
# its entry, and its value is the next line.
wrestool --extract --raw --type=version "$exe" >"$work/version" 2>"$work/error" || true
if [ ! -s "$work/version" ]; then
    fail "no version resource: $(cat "$work/error")"
fi
iconv -f UTF-16LE -t UTF-8 -c "$work/version" | tr '\000' '\n' | grep -v '^$' |
    awk '/\001[A-Za-z]+$/ { sub(/.*\001/, ""); key = $0; next } key != "" { print key "=" $0; key = "" }' \
        >"$work/strings"
# The numbers follow the fixed part's signature FEEF04BD and its own version: file, then product
# version, each as two 32-bit little-endian words of two 16-bit numbers, high before low.
od -An -v -tx1 "$work/version" | tr -s ' \n' '\n\n' | grep -v '^$' | awk '
    function hex(s,    n, i) {
        n = 0
        for (i = 1; i <= length(s); i++) n = 16 * n + index("0123456789abcdef", substr(s, i, 1)) - 1
        return n
    }
    { b[NR] = $1 }
    END {
        for (i = 1; i + 23 <= NR; i++) {
            if (b[i] b[i+1] b[i+2] b[i+3] != "bd04effe") continue
            for (v = 0; v < 2; v++) {
                o = i + 8 + 8 * v
                printf "%d.%d.%d.%d\n", hex(b[o+3] b[o+2]), hex(b[o+1] b[o]),
                       hex(b[o+7] b[o+6]), hex(b[o+5] b[o+4])
            }
            exit
        }
    }' >"$work/numbers"
printf '%s\n%s\n' "$numbers" "$numbers" | diff -u - "$work/numbers" >"$work/diff" ||
    { fail "the file and product version numbers differ from $numbers:"; cat "$work/diff"; }

reading_manifest=false
for expected in "$@"; do
    if [ "$expected" = --manifest ]; then
        reading_manifest=true
        wrestool --extract --raw --type=24 --name=1 "$exe" >"$work/manifest" 2>"$work/error" || true
        [ -s "$work/manifest" ] || fail "no manifest: $(cat "$work/error")"
        continue
    fi
    if $reading_manifest; then
        grep -qF -- "$expected" "$work/manifest" || fail "the manifest lacks $expected"
    else
        key=${expected%%=*}
        found=$(sed -n "s/^$key=//p" "$work/strings")
        [ "$key=$found" = "$expected" ] || fail "version string $key is '$found', expected '${expected#*=}'"
    fi
done
if [ $status = 0 ]; then
    echo "$(basename "$exe"): the icon at $sizes px, the version $numbers with its strings and the manifest as expected"
fi
exit $status
