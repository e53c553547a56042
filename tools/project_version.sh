#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Prints the program's version as project() of the top CMakeLists.txt writes it (major.minor.revision):
# the one place the version is written, read by the scripts that cannot ask CMake.
set -eu
sed -n 's/^project(Orvanta VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../CMakeLists.txt"
