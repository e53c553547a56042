#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Runs a test program's cases that need root, or, for anyone else, ends with the exit code that CTest
# counts as skipped.
#   run_as_root.sh SKIP_CODE PROGRAM [CASE]...
skip=$1
shift
if [ "$(id -u)" != 0 ]; then
    echo "skipped: these cases need root"
    exit "$skip"
fi
exec "$@"
