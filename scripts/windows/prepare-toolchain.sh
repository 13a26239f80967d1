#!/usr/bin/env bash
# Makes ready the pieces a Windows build needs, in a cache folder outside the work tree:
#   qt6/         Qt 6.4.2 qtbase for x86_64-w64-mingw32 (Core, Gui, Widgets, PrintSupport, Test;
#                platforms windows, offscreen, minimal; style windowsvista), shared, release
#   sqlite3/     SQLite for Windows: DLL, import library, header
#   xlsxwriter/  libxlsxwriter for Windows: DLL, import library, headers
# Does nothing when the cache is complete. Otherwise, in this order: the copy given with --from (a
# folder or a .tar.xz holding those three folders), the prepared archive
# ../shared/toolchains/selvano-mingw64.tar.xz beside the project, or a build from Debian's own
# source packages qt6-base, sqlite3 and libxlsxwriter (about an hour on two cores).
#
#   scripts/windows/prepare-toolchain.sh [--from FOLDER|ARCHIVE] [--stop-after-configure] [--at-hand]
#
# The cache is $SELVANO_WINDOWS_CACHE, else ~/.cache/selvano-mingw64. The last line printed is
# the cache folder. --stop-after-configure checks a build from source as far as configuring qtbase;
# --at-hand only tells, by its exit code, whether a prepared copy is there (cache or archive).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
source "$here/packages.sh"

cache="${SELVANO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/selvano-mingw64}"
from=""
stop_after_configure=0
at_hand=0
while [ $# -gt 0 ]; do
    case "$1" in
        --from) from="$2"; shift 2 ;;
        --stop-after-configure) stop_after_configure=1; shift ;;
        --at-hand) at_hand=1; shift ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
prepared_archive="$root/../shared/toolchains/selvano-mingw64.tar.xz"
complete_mark="$cache/.complete"

say() { echo "prepare-toolchain: $*" >&2; }

is_complete() {
    local folder="$1"
    [ -f "$folder/qt6/bin/Qt6Core.dll" ] && [ -f "$folder/qt6/lib/cmake/Qt6/qt.toolchain.cmake" ] \
        && [ -f "$folder/qt6/plugins/platforms/qwindows.dll" ] && [ -f "$folder/qt6/plugins/platforms/qoffscreen.dll" ] \
        && [ -f "$folder/sqlite3/bin/sqlite3.dll" ] && [ -f "$folder/sqlite3/lib/libsqlite3.dll.a" ] \
        && [ -f "$folder/xlsxwriter/bin/libxlsxwriter.dll" ] && [ -f "$folder/xlsxwriter/lib/libxlsxwriter.dll.a" ]
}

# Takes the three folders from a prepared copy; the archive holds them under one top folder.
take_prepared() {
    local source="$1" staging="$cache.new"
    rm -rf "$staging"
    mkdir -p "$staging"
    if [ -d "$source" ]; then
        say "copying $source"
        cp -a "$source/qt6" "$source/sqlite3" "$source/xlsxwriter" "$staging/"
    else
        say "unpacking $source"
        tar -xJf "$source" -C "$staging" --strip-components=1 --wildcards '*/qt6' '*/sqlite3' '*/xlsxwriter'
    fi
    if ! is_complete "$staging"; then
        say "$source does not hold qt6/, sqlite3/ and xlsxwriter/ built for Windows"
        exit 1
    fi
    finish "$staging"
}

finish() {
    local staging="$1"
    touch "$staging/.complete"
    rm -rf "$cache"
    mv "$staging" "$cache"
}

# A deb-src entry for each of this machine's own Debian suites, so "apt-get source" finds them:
# the deb entries of this release, copied with their type changed.
add_source_entries() {
    if apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        return
    fi
    local codename entries=/etc/apt/sources.list.d/selvano-deb-src
    codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    say "adding deb-src entries for $codename"
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ "$file" = "$entries.sources" ] && continue
        # One stanza a record; kept when it is of type deb and every suite is this release's.
        awk -v codename="$codename" 'BEGIN { RS = ""; ORS = "\n\n" }
            {
                n = split($0, lines, "\n"); deb = 0; ours = 0
                for (i = 1; i <= n; i++) {
                    if (lines[i] ~ /^Types:.*[[:space:]]deb([[:space:]]|$)/) { deb = 1; lines[i] = "Types: deb-src" }
                    if (lines[i] ~ /^Suites:/) {
                        m = split(substr(lines[i], 8), suites, " "); ours = m > 0
                        for (j = 1; j <= m; j++)
                            if (suites[j] != codename && index(suites[j], codename "-") != 1) ours = 0
                    }
                }
                if (deb && ours) { out = lines[1]; for (i = 2; i <= n; i++) out = out "\n" lines[i]; print out }
            }' "$file"
    done | $sudo tee "$entries.sources" >/dev/null
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        if [ -f "$file" ] && [ "$file" != "$entries.list" ]; then cat "$file"; fi
    done | awk -v codename="$codename" '$1 == "deb" && ($3 == codename || index($3, codename "-") == 1) {
            $1 = "deb-src"; print }' | $sudo tee "$entries.list" >/dev/null
    $sudo apt-get update -qq
}

# Fetches a source package into folder and prints the unpacked source folder.
fetch_source() {
    local package="$1" folder="$2"
    mkdir -p "$folder"
    if ! ls -d "$folder"/*/debian >/dev/null 2>&1; then
        (cd "$folder" && apt-get source -qq "$package" >&2)
    fi
    dirname "$(ls -d "$folder"/*/debian | head -n 1)"
}

build_from_source() {
    local work="$cache.build" staging="$cache.new"
    local toolchain="$here/mingw64-posix.cmake"
    install_missing_packages "${windows_build_packages[@]}" "${windows_source_packages[@]}"
    add_source_entries
    mkdir -p "$work"

    # qtbase. The source package leaves out the tablet headers the windows platform plugin
    # includes: Wine's headers (LGPL) serve, behind a small shim for the macros they expect.
    local qt_source
    qt_source="$(fetch_source qt6-base "$work/qt")"
    local wintab="$qt_source/src/3rdparty/wintab"
    if [ ! -f "$wintab/wintab.h" ]; then
        (cd "$work" && rm -rf wine-dev && mkdir wine-dev && cd wine-dev && apt-get download -qq libwine-dev \
            && dpkg-deb -x libwine-dev_*.deb x)
        mkdir -p "$wintab"
        cp "$work/wine-dev/x/usr/include/wine/wine/windows/wintab.h" "$wintab/wine_wintab.h"
        cp "$work/wine-dev/x/usr/include/wine/wine/windows/pktdef.h" \
            "$work/wine-dev/x/usr/include/wine/wine/windows/wintabx.h" "$wintab/"
        cat >"$wintab/wintab.h" <<'EOF'
/* Qt's tablet support built against Wine's LGPL wintab.h and pktdef.h. */
#ifndef QT_WINTAB_WINE_SHIM_H
#define QT_WINTAB_WINE_SHIM_H
#include <windows.h>
#include <_mingw_dxhelper.h>
#ifndef API
#  define API WINAPI
#endif
#include "wine_wintab.h"
#endif
EOF
    fi
    rm -rf "$staging"
    mkdir -p "$staging"
    say "configuring qtbase"
    nice -n 19 cmake -G Ninja -S "$qt_source" -B "$work/build-qtbase" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$staging/qt6" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_pkg_config=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF \
        -DFEATURE_direct2d=ON -DFEATURE_androiddeployqt=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=ON \
        -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_jpeg=OFF >&2
    if [ "$stop_after_configure" -eq 1 ]; then
        say "qtbase configured in $work/build-qtbase; stopping as asked"
        exit 0
    fi
    say "building qtbase (about 50 minutes on two cores)"
    nice -n 19 cmake --build "$work/build-qtbase" --parallel 2 >&2
    nice -n 19 cmake --install "$work/build-qtbase" >&2

    # SQLite: the source package has no amalgamation; it is generated on this machine.
    local sqlite_source
    sqlite_source="$(fetch_source sqlite3 "$work/sqlite")"
    mkdir -p "$work/sqlite-amalgamation" "$staging/sqlite3/bin" "$staging/sqlite3/lib" "$staging/sqlite3/include"
    (cd "$work/sqlite-amalgamation" && nice -n 19 "$sqlite_source/configure" --disable-tcl >&2 \
        && nice -n 19 make sqlite3.c sqlite3.h >&2)
    cp "$work/sqlite-amalgamation/sqlite3.h" "$work/sqlite-amalgamation/sqlite3ext.h" "$staging/sqlite3/include/"
    local sqlite_options=(-O2 -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_FTS5 -DSQLITE_DQS=0)
    nice -n 19 x86_64-w64-mingw32-gcc-posix "${sqlite_options[@]}" -shared -DSQLITE_API='__declspec(dllexport)' \
        "$work/sqlite-amalgamation/sqlite3.c" -o "$staging/sqlite3/bin/sqlite3.dll" \
        -Wl,--out-implib,"$staging/sqlite3/lib/libsqlite3.dll.a"
    nice -n 19 x86_64-w64-mingw32-gcc-posix "${sqlite_options[@]}" -c "$work/sqlite-amalgamation/sqlite3.c" \
        -o "$work/sqlite-amalgamation/sqlite3.o"
    x86_64-w64-mingw32-gcc-ar-posix rcs "$staging/sqlite3/lib/libsqlite3.a" "$work/sqlite-amalgamation/sqlite3.o"

    # libxlsxwriter with its own minizip and the mingw zlib.
    local xlsx_source
    xlsx_source="$(fetch_source libxlsxwriter "$work/xlsxwriter")"
    nice -n 19 cmake -G Ninja -S "$xlsx_source" -B "$work/build-xlsxwriter" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DUSE_SYSTEM_MINIZIP=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF \
        -DCMAKE_INSTALL_PREFIX="$staging/xlsxwriter" >&2
    nice -n 19 cmake --build "$work/build-xlsxwriter" --parallel 2 >&2
    nice -n 19 cmake --install "$work/build-xlsxwriter" >&2

    if ! is_complete "$staging"; then
        say "the build from source left pieces missing in $staging"
        exit 1
    fi
    finish "$staging"
    rm -rf "$work"
}

if [ "$at_hand" -eq 1 ]; then
    { is_complete "$cache" && [ -f "$complete_mark" ]; } || [ -f "$prepared_archive" ]
    exit
elif is_complete "$cache" && [ -f "$complete_mark" ]; then
    :
elif [ -n "$from" ]; then
    take_prepared "$from"
elif [ -f "$prepared_archive" ]; then
    take_prepared "$prepared_archive"
else
    build_from_source
fi
echo "$cache"
