#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Installs the Debian packages a make target needs, when some are missing.
# Usage: tools/need_packages.sh [--no-sudo] TARGET "WHY: PACKAGE..."...
# Each group names what its packages are for; the missing ones are named with that reason in a line or
# two before anything is installed. The package manager's own output goes to build/packages.log, whose
# end is shown only when the install fails. As root apt-get runs directly, otherwise through sudo; with
# --no-sudo (or without sudo) a user who is not root is told to install them as root, and the target stops.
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

root=$(cd "$(dirname "$0")/.." && pwd)
log=$root/build/packages.log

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
        report="$report${report:+;} $why:$group_missing"
    fi
done
[ -n "$missing" ] || exit 0

apt_get="env DEBIAN_FRONTEND=noninteractive apt-get"
if [ "$(id -u)" = 0 ]; then
    as_root=""
elif [ $use_sudo = no ]; then
    echo "make $target: DESTDIR is set, so sudo is not used: install them as root first (apt-get install$missing)."
    exit 1
elif command -v sudo >/dev/null 2>&1; then
    as_root=sudo
    # Asked for the password here, where the user sees the question, not inside the log.
    sudo -v || exit 1
else
    echo "make $target: there is no sudo: run the command as root, or install sudo (apt-get install sudo)."
    exit 1
fi
# shellcheck disable=SC2086
count=$(echo $missing | wc -w)
echo "make $target: installing $count Debian packages${as_root:+ through sudo} (log: build/packages.log):"
echo " $report."
mkdir -p "$(dirname "$log")"
{
    echo "== $(date '+%Y-%m-%d %H:%M:%S') make $target:$missing"
    # shellcheck disable=SC2086
    $as_root $apt_get update -q &&
        $as_root $apt_get install -y -q --no-install-recommends $missing
} >>"$log" 2>&1 </dev/null || {
    tail -n 40 "$log"
    echo "make $target: installing the packages failed (log: build/packages.log)."
    exit 1
}
