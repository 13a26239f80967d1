#!/usr/bin/env bash
# Makes a Wine prefix ready for Selvano's programs, once, even when several tests start together.
#   scripts/windows/wine-prefix.sh <prefix folder>
set -euo pipefail
prefix="$1"
ready="$prefix/.selvano-ready"
[ -f "$ready" ] && exit 0
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$ready" ] && exit 0
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wineboot --init >/dev/null 2>&1
# Debian's Wine does not load its own font folder: without Tahoma, the dialogs' default face is a
# serif one.
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf /usr/share/wine/fonts/marlett.ttf \
    "$prefix/drive_c/windows/Fonts/"
wineserver -w
touch "$ready"
