#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Formats the C++ sources of src/, tests/ and bench/ with Debian's clang-format 14 and the repository's
# .clang-format (`make format`), or with --check only tells where a source is not formatted and fails
# then (the test format_check).
# Usage: tools/format.sh [--check]; CLANG_FORMAT names another clang-format program.
set -eu
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format-14}
files=$(find src tests bench -path tests/browser/node_modules -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) \
    -print | LC_ALL=C sort)
if [ "${1:-}" = --check ]; then
    # shellcheck disable=SC2086
    exec "$clang_format" --dry-run -Werror $files
fi
# shellcheck disable=SC2086
exec "$clang_format" -i $files
