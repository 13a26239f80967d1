#!/usr/bin/env bash
# Starts the Windows program under Wine on a virtual screen of its own, as a shop would: from an
# application folder with a new Data folder, copied under a path with spaces and accents. Its login
# window shows; Return with the empty code of a new Data folder opens the main window; closing that
# ends the program with exit code 0.
#   scripts/windows/program-under-wine.sh <wine-run> <application folder> [screenshot folder]
set -euo pipefail
wine_run="$1"
application="$2"
shots="${3:-}"
login_title="Selvano v.18 (Logiciel de gestion commerciale - Mai 2023)"
main_title="Selvano 2018 (Logiciel de gestion commerciale Facturation réelle - Version 18 - Mai 2023)"
wait_seconds=60

# A Wine prefix of its own: the tests' one runs without a screen, and Wine's desktop process
# keeps the screen it started with.
export SELVANO_WINE_PREFIX="$(cd "$(dirname "$wine_run")" && pwd)/wine-desktop"

work="$(mktemp -d)"
xvfb=""
program=""
finish() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    WINEPREFIX="$SELVANO_WINE_PREFIX" wineserver -k 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

folder="$work/Société Générale/Mes programmes/Selvano-v18"
mkdir -p "$(dirname "$folder")"
cp -a "$application" "$folder"

# A free display of our own: Xvfb writes the number it took.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

# The window of that title, once it is shown; fails after a while.
window_named() {
    local title="$1" id=""
    for _ in $(seq $((wait_seconds * 2))); do
        id="$(xdotool search --onlyvisible --name "^$(printf '%s' "$title" | sed 's/[][().*^$]/\\&/g')\$" 2>/dev/null \
            | head -n 1 || true)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.5
    done
    echo "no window \"$title\" within ${wait_seconds}s" >&2
    return 1
}

shot() {
    [ -n "$shots" ] && mkdir -p "$shots" && import -window root "$shots/$1.png" 2>/dev/null || true
}

(cd "$folder" && unset QT_QPA_PLATFORM && exec "$wine_run" ./Selvano-v18.exe) &
program=$!

login="$(window_named "$login_title")"
echo "login window shown from $folder"
shot login
xdotool windowactivate --sync "$login" 2>/dev/null || true
xdotool windowfocus --sync "$login" 2>/dev/null || true
xdotool key Return

main="$(window_named "$main_title")"
echo "main window opened with the empty code"
shot main
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key alt+F4

status=0
wait "$program" || status=$?
program=""
if [ "$status" -ne 0 ]; then
    echo "the program ended with exit code $status" >&2
    exit 1
fi
echo "the program ended when its main window was closed"
