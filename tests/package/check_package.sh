#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The Debian package as it installs: extracted with dpkg-deb into a temporary root, it holds exactly the
# files it should, its programs are stripped and print their versions, and orvanta started from there
# on a folder shows its window on a virtual screen.
#   check_package.sh DEB VERSION APP_ID CAPTION "ICON SIZES" PROGRAM...
set -eu
deb=$1 version=$2 id=$3 caption=$4 sizes=$5
shift 5
if [ ! -f "$deb" ]; then
    echo "no package $deb: make deb builds it"
    exit 1
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/installed"
cd "$root"

{
    for program in "$@"; do
        echo "usr/bin/$program"
        echo "usr/share/man/man1/$program.1.gz"
    done
    echo "usr/share/applications/$id.desktop"
    echo "usr/share/metainfo/$id.metainfo.xml"
    for size in $sizes; do
        echo "usr/share/icons/hicolor/${size}x$size/apps/$id.png"
    done
    echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
    echo "usr/share/kio/servicemenus/$id.desktop"
    echo "usr/share/nemo/actions/$id.nemo_action"
    echo "usr/share/doc/orvanta/copyright"
    echo "usr/share/doc/orvanta/changelog.Debian.gz"
    echo "usr/share/lintian/overrides/orvanta"
} | sort >expected
(cd installed && find . -type f -o -type l) | sed 's|^\./||' | sort >found
if ! diff -u expected found; then
    echo "the package's files differ from the list above (- missing, + not expected)"
    exit 1
fi

status=0
for program in "$@"; do
    if readelf --sections "installed/usr/bin/$program" | grep -q '\.debug_info'; then
        echo "$program is not stripped"
        status=1
    fi
    printed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "installed/usr/bin/$program" --version)
    if [ "$printed" != "$program $version" ]; then
        echo "$program --version printed '$printed', expected '$program $version'"
        status=1
    fi
done
[ $status = 0 ] || exit 1

mkdir photos
: >photos/a.jpg
# On the virtual screen's X server, whatever platform the tests around this one were given.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24" sh -c '
    "$1" "$2" &
    pid=$!
    tries=0
    until xwininfo -name "$3" 2>/dev/null | grep -q "Map State: IsViewable"; do
        tries=$((tries + 1))
        if [ $tries -ge 300 ] || ! kill -0 $pid 2>/dev/null; then
            echo "no window \"$3\" was shown"
            kill $pid 2>/dev/null
            exit 1
        fi
        sleep 0.2
    done
    echo "the window \"$3\" was shown"
    kill $pid
    wait $pid 2>/dev/null || true
' sh "$root/installed/usr/bin/orvanta" "$root/photos" "$caption"
