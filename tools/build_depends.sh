#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Prints the packages that debian/control's Build-Depends names, without versions and without
# debhelper-compat (the package build's own, which debhelper provides), for the Makefile's build list.
set -eu
cd "$(dirname "$0")/.."
awk '/^Build-Depends:/ { f = 1; sub(/^Build-Depends:/, "") }
     f && /^[^ \t]/ && !/^Build-Depends:/ { f = 0 }
     f' debian/control |
    tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g' | grep -v -e '^$' -e '^debhelper-compat$' | tr '\n' ' '
