#!/bin/sh
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# The setup program in a fresh Wine prefix of its own, on the virtual screen that DISPLAY names:
#   all_users      /S, which Wine runs as administrator: an install for all users into Program Files;
#   current_user   /S /CURRENTUSER /DESKTOP: for the current user, with the desktop shortcut, and a
#                  page of the user's in the install folder;
#   earlier_install an earlier version with a file this one no longer has, then this version over it.
# Each installs, finds every file, shortcut and registry entry, runs the installed programs (through the
# context menu's commands read back from the registry, on a folder named with spaces and Cyrillic
# letters and on a drive's root), uninstalls with the uninstall entry's quiet command, and finds nothing
# of it left but the pages and files of the user's.
#   check_setup.sh CASE WINE WINESERVER WINE_RUN SETUP TREE VERSION RUN_COMMAND_LINE PROBE_DIR
#                  CMAKE SETUP_SETTINGS BUILD_SETUP_SCRIPT
set -eu
case=$1 wine=$2 wineserver=$3 wine_run=$4 setup=$5 tree=$6 version=$7 run_command_line=$8 probe=$9
shift 9
cmake=$1 setup_settings=$2 build_setup=$3
if [ ! -f "$setup" ]; then
    echo "no setup program $setup: cmake --build . --target windows_setup builds it"
    exit 1
fi

work=$(mktemp -d)
prefix=$work/wine
# Wine links the prefix's Desktop and Documents to those of HOME: a home of its own keeps them here.
mkdir -p "$work/home"
export HOME="$work/home" LANG=C.UTF-8 LC_ALL=C.UTF-8
cleanup() {
    WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Nothing of the build's: the installed programs find their DLLs in their own folder.
unset WINEPATH
win() {
    WINEPREFIX=$prefix "$wine_run" "$wine" "$@"
}
# Waits until every program of the prefix has ended (the uninstaller goes on in a copy of its own).
settle() {
    WINEPREFIX=$prefix "$wineserver" -w
}
status=0
fail() {
    printf 'FAIL: %s\n' "$*"
    status=1
}
step() {
    printf '%s\n' "--- $*"
}

win cmd /c exit 0 >/dev/null 2>&1
settle
user=$(id -un)
drive_c=$prefix/drive_c
# Windows path to the prefix's path.
unix_path() {
    printf '%s\n' "$1" | sed -e 's|^[Cc]:|'"$drive_c"'|' -e 's|\\|/|g'
}

# A registry key as `reg export` writes it (UTF-16) in UTF-8 lines; empty when it is not there.
export_key() {
    rm -f "$work/key.reg"
    if win reg export "$1" 'Z:'"$(printf '%s' "$work/key.reg" | sed 's|/|\\|g')" /y >/dev/null 2>&1; then
        iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r'
    fi
}
# Everything of the prefix's registry that names Orvanta.
registry_mentions() {
    for hive in HKEY_LOCAL_MACHINE\\Software HKEY_CURRENT_USER\\Software; do
        export_key "$hive" | grep -i orvanta || true
    done
}
# The prefix's files, but those of its temporary folders: the uninstaller runs from a copy of itself
# there, which Windows removes at the next start.
prefix_files() {
    (cd "$drive_c" && find . \( -path ./windows/temp -o -path "./users/$user/Temp" \) -prune -o -print) | sort
}

# The user's folder, named with spaces and Cyrillic letters, with a photo in it; a photo in the drive's
# root, where the background menu of that root opens the window.
photos_windows="C:\\users\\$user\\Мои фото 2024"
photos=$(unix_path "$photos_windows")
mkdir -p "$photos"
: >"$photos/снимок 1.jpg"
: >"$drive_c/корень.jpg"
# The folder's form in the window's lists.
photos_qt="C:/users/$user/Мои фото 2024"

prefix_files >"$work/files_before"
registry_mentions >"$work/registry_before"
if [ -s "$work/registry_before" ]; then
    fail "the fresh prefix's registry names Orvanta already:"
    cat "$work/registry_before"
fi

case $case in
all_users)
    options=/S
    instdir_windows='C:\Program Files\Orvanta'
    hive=HKEY_LOCAL_MACHINE
    start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvanta.lnk"
    desktop="$drive_c/users/Public/Desktop/Orvanta.lnk"
    wants_desktop=false
    ;;
current_user | earlier_install)
    options="/S /CURRENTUSER /DESKTOP"
    instdir_windows="C:\\users\\$user\\AppData\\Local\\Programs\\Orvanta"
    hive=HKEY_CURRENT_USER
    start_menu="$drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Orvanta.lnk"
    desktop="$drive_c/users/$user/Desktop/Orvanta.lnk"
    wants_desktop=true
    ;;
*)
    echo "unknown case $case"
    exit 2
    ;;
esac
instdir=$(unix_path "$instdir_windows")
uninstall_key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Orvanta"
folder_key="$hive\\Software\\Classes\\Directory\\shell\\Orvanta"
background_key="$hive\\Software\\Classes\\Directory\\Background\\shell\\Orvanta"

if [ "$case" = earlier_install ]; then
    # An earlier version: this one's files and one more, in a folder of its own that this version no
    # longer has.
    step "an earlier version, with a file this one does not install"
    cp -r "$tree" "$work/earlier-tree"
    mkdir -p "$work/earlier-tree/plugins/earlier"
    echo "earlier" >"$work/earlier-tree/plugins/earlier/only-in-0.9.txt"
    "$cmake" -DSETTINGS="$setup_settings" -DTREE="$work/earlier-tree" -DVERSION=0.9.0 -DVERSION_QUAD=0.9.0.0 \
        -DSETUP="$work/orvanta-0.9.0-setup.exe" -DCOMPRESSOR=zlib -P "$build_setup" >"$work/earlier.log" 2>&1 ||
        { cat "$work/earlier.log"; exit 1; }
    win "$work/orvanta-0.9.0-setup.exe" $options || fail "the earlier setup ended with $?"
    settle
    [ -f "$instdir/plugins/earlier/only-in-0.9.txt" ] || fail "the earlier version did not install its own file"
    export_key "$uninstall_key" | grep -qx '"DisplayVersion"="0.9.0"' || fail "no earlier version in the registry"
fi

step "install: $options"
win "$setup" $options || fail "the setup program ended with $?"
settle

step "the installed files"
(cd "$tree" && find . -type f) | sort >"$work/tree_files"
while read -r file; do
    if [ ! -f "$instdir/$file" ]; then
        fail "$file is not installed in $instdir_windows"
    elif ! cmp -s "$tree/$file" "$instdir/$file"; then
        fail "$file differs from the built one"
    fi
done <"$work/tree_files"
{ cat "$work/tree_files"; echo ./uninstall.exe; } | sort >"$work/expected_files"
(cd "$instdir" && find . -type f) | sort >"$work/installed_files"
diff -u "$work/expected_files" "$work/installed_files" ||
    fail "the install folder holds other files than the program's (- missing, + not expected)"
[ -f "$start_menu" ] || fail "no Start menu shortcut $start_menu"
if $wants_desktop; then
    [ -f "$desktop" ] || fail "no desktop shortcut $desktop"
else
    [ ! -e "$desktop" ] || fail "a desktop shortcut without /DESKTOP: $desktop"
fi

step "the registry entries"
# reg export doubles every "\" of a value, and writes a quote in it as \".
reg_text() {
    printf '%s' "$1" | sed -e 's|\\|\\\\|g' -e 's|"|\\"|g'
}
instdir_reg=$(reg_text "$instdir_windows")
export_key "$uninstall_key" >"$work/uninstall.reg"
for line in \
    '"DisplayName"="Orvanta"' \
    "\"DisplayVersion\"=\"$version\"" \
    '"Publisher"="Kelvane"' \
    "\"DisplayIcon\"=\"$instdir_reg\\\\orvanta.exe,0\"" \
    "\"InstallLocation\"=\"$instdir_reg\"" \
    "\"UninstallString\"=\"\\\"$instdir_reg\\\\uninstall.exe\\\"\"" \
    "\"QuietUninstallString\"=\"\\\"$instdir_reg\\\\uninstall.exe\\\" /S\"" \
    '"NoModify"=dword:00000001' \
    '"NoRepair"=dword:00000001'; do
    grep -qxF -- "$line" "$work/uninstall.reg" || fail "$uninstall_key lacks $line"
done
# The size in KiB, that of the installed files within a tenth.
size=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]*\)$/\1/p' "$work/uninstall.reg")
files_kib=$(($( (cd "$instdir" && tr '\n' '\0' <"$work/expected_files" | xargs -0 cat) | wc -c) / 1024))
if [ -z "$size" ] || [ $((10 * 0x$size)) -lt $((9 * files_kib)) ] || [ $((10 * 0x$size)) -gt $((11 * files_kib)) ]; then
    fail "EstimatedSize is '$size' (hexadecimal), not the files' $files_kib KiB"
fi
for key in "$folder_key" "$background_key"; do
    export_key "$key" | grep -qxF '@="Создать HTML-страницу в Orvanta"' || fail "$key is not named for the menu"
done
command_of() {
    export_key "$1\\command" | sed -n 's/^@="\(.*\)"$/\1/p' | sed -e 's|\\"|"|g' -e 's|\\\\|\\|g'
}
folder_command=$(command_of "$folder_key")
background_command=$(command_of "$background_key")
[ "$folder_command" = "\"$instdir_windows\\orvanta.exe\" \"%1\"" ] ||
    fail "the folder menu's command is '$folder_command'"
[ "$background_command" = "\"$instdir_windows\\orvanta.exe\" \"%V\"" ] ||
    fail "the background menu's command is '$background_command'"

step "the installed programs"
printed=$(win "$instdir_windows\\orvanta.exe" --version | tr -d '\r')
[ "$printed" = "orvanta $version" ] || fail "orvanta.exe --version printed '$printed'"
win "$instdir_windows\\orvanta-page.exe" "$photos_windows" || fail "orvanta-page.exe ended with $?"
[ -f "$photos/index.html" ] || fail "orvanta-page.exe wrote no page into $photos_windows"
if [ "$case" = current_user ]; then
    # A page and a photo of the user's in the install folder itself.
    : >"$instdir/моё фото.jpg"
    win "$instdir_windows\\orvanta-page.exe" "$instdir_windows" || fail "orvanta-page.exe ended with $?"
    [ -f "$instdir/index.html" ] || fail "orvanta-page.exe wrote no page into $instdir_windows"
fi

# The menu's command with its placeholder replaced as Explorer replaces it, started as Explorer starts
# it; the probe in the program reports where the window's lists are.
open_from_menu() { # COMMAND PLACEHOLDER FOLDER EXPECTED_QT_FOLDER EXPECTED_FILE
    # From the environment, where awk reads no "\" as an escape.
    printf '%s\n' "$1" | placeholder=$2 folder=$3 awk '{
        p = ENVIRON["placeholder"]; i = index($0, p)
        print substr($0, 1, i - 1) ENVIRON["folder"] substr($0, i + length(p))
    }' >"$work/command_line"
    rm -f "$work/report"
    QT_PLUGIN_PATH="Z:$probe" QT_QPA_GENERIC_PLUGINS="orvantawindowprobe:filled@Z:$work/report" \
        win "$run_command_line" "Z:$work/command_line" || fail "$(cat "$work/command_line") ended with $?"
    if [ ! -f "$work/report" ]; then
        fail "$(cat "$work/command_line") showed no window with lists"
        return
    fi
    grep -qxF "Dir1=$4" "$work/report" || fail "$(cat "$work/command_line"): the folder list is not on $4: $(cat "$work/report")"
    grep -q "^File1=.*$5" "$work/report" || fail "$(cat "$work/command_line"): the file list lacks $5: $(cat "$work/report")"
}
step "the context menu on the folder and on its background"
open_from_menu "$folder_command" %1 "$photos_windows" "$photos_qt" "снимок 1.jpg"
open_from_menu "$background_command" %V "$photos_windows" "$photos_qt" "снимок 1.jpg"
step "the context menu on the background of the drive's root"
open_from_menu "$background_command" %V 'C:\' "C:/" "корень.jpg"

step "uninstall: the entry's quiet command"
quiet=$(sed -n 's/^"QuietUninstallString"="\(.*\)"$/\1/p' "$work/uninstall.reg" | sed -e 's|\\"|"|g' -e 's|\\\\|\\|g')
printf '%s\n' "$quiet" >"$work/command_line"
win "$run_command_line" "Z:$work/command_line" || fail "$quiet ended with $?"
settle

step "nothing left but the user's"
[ -f "$photos/index.html" ] || fail "the uninstaller removed the page in $photos_windows"
[ ! -e "$start_menu" ] || fail "the Start menu shortcut is left: $start_menu"
[ ! -e "$desktop" ] || fail "the desktop shortcut is left: $desktop"
[ ! -e "$instdir/orvanta.exe" ] || fail "orvanta.exe is left in $instdir_windows"
prefix_files >"$work/files_after"
{
    cat "$work/files_before"
    echo "./users/$user/Мои фото 2024/index.html"
    # The folder of per-user programs that the install made stays, as on Windows, where it is there.
    [ "$hive" = HKEY_CURRENT_USER ] && echo "./users/$user/AppData/Local/Programs"
    if [ "$case" = current_user ]; then
        for file in "" /index.html "/моё фото.jpg"; do echo "./users/$user/AppData/Local/Programs/Orvanta$file"; done
    fi
} | sort -u >"$work/files_expected"
diff -u "$work/files_expected" "$work/files_after" ||
    fail "the prefix's files after the uninstall differ from those before it with the user's pages (+ left behind)"
registry_mentions >"$work/registry_after"
if [ -s "$work/registry_after" ]; then
    fail "the registry still names Orvanta after the uninstall:"
    cat "$work/registry_after"
fi

[ $status = 0 ] && echo "setup $case: installed, run from the context menu and removed, the user's pages kept"
exit $status
