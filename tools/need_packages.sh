#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Installs the Debian packages a make target needs, when some are missing.
# Usage: tools/need_packages.sh [--no-sudo] TARGET "WHY: PACKAGE..."...
# Each group names what its packages are for; the missing ones are listed with that reason before anything
# is installed. As root apt-get runs directly, otherwise through sudo; with --no-sudo (or without sudo) a
# user who is not root is told to install them as root, and the target stops.
set -eu

use_sudo=yes
if [ "${1:-}" = --no-sudo ]; then
    use_sudo=no
    shift
fi
target=$1
shift

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" && return 0
    # A nodejs that carries its own npm (NodeSource's) conflicts with Debian's npm package, so an npm
    # already on the path counts as installed.
    [ "$1" = npm ] && command -v npm >/dev/null 2>&1
}

missing=""
report=""
for group in "$@"; do
    why=${group%%:*}
    group_missing=""
    for package in ${group#*:}; do
        case " $missing " in *" $package "*) continue ;; esac
        installed "$package" || group_missing="$group_missing $package"
    done
    if [ -n "$group_missing" ]; then
        missing="$missing$group_missing"
        report="$report
  $why:$group_missing"
    fi
done
[ -n "$missing" ] || exit 0

echo "make $target: these Debian packages are missing:$report"
apt_get="env DEBIAN_FRONTEND=noninteractive apt-get"
if [ "$(id -u)" = 0 ]; then
    as_root=""
elif [ $use_sudo = no ]; then
    echo "make $target: DESTDIR is set, so sudo is not used: install them as root first (apt-get install$missing)."
    exit 1
elif command -v sudo >/dev/null 2>&1; then
    as_root=sudo
    echo "Installing them through sudo."
else
    echo "make $target: there is no sudo: run the command as root, or install sudo (apt-get install sudo)."
    exit 1
fi
# shellcheck disable=SC2086
$as_root $apt_get update -qq
# shellcheck disable=SC2086
$as_root $apt_get install -y -qq --no-install-recommends $missing
