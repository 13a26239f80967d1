#!/usr/bin/env bash
# Makes a Wine prefix ready for Selvano's programs, once, even when several tests start together.
#   scripts/windows/wine-prefix.sh <prefix folder>
set -euo pipefail
prefix="$1"
ready="$prefix/.selvano-ready"
temp="$prefix/drive_c/users/$(id -un)/Temp"

# The programs' temporary folder lies in memory when the machine has a tmpfs: each test makes its
# Data folders there, and Wine turns every flush of SQLite into a disk sync.
memory_temp() {
    [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = "tmpfs" ] || return 0
    local folder
    folder="/dev/shm/selvano-wine-$(printf '%s' "$prefix" | md5sum | cut -c1-12)"
    mkdir -p "$folder"
    if [ ! -L "$temp" ]; then
        rm -rf "$temp"
        ln -s "$folder" "$temp"
    fi
}

if [ -f "$ready" ]; then
    memory_temp
    exit 0
fi
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$ready" ]; then
    export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    wineboot --init >/dev/null 2>&1
    # Debian's Wine does not load its own font folder: without Tahoma, the dialogs' default face is
    # a serif one.
    cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf /usr/share/wine/fonts/marlett.ttf \
        "$prefix/drive_c/windows/Fonts/"
    wineserver -w
    touch "$ready"
fi
memory_temp
