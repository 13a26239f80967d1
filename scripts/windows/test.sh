#!/usr/bin/env bash
# Builds the Windows folders and the test programs, and runs the tests under Wine: the test
# programs offscreen, the program itself on a virtual screen. Ends with CTest's summary.
# Arguments are passed to prepare-toolchain.sh (--from FOLDER|ARCHIVE).
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
source scripts/windows/packages.sh
install_missing_packages "${windows_build_packages[@]}" "${windows_test_packages[@]}"
scripts/windows/build.sh "$@"
cmake --build build/windows -j2

prefix="$root/build/windows/wine"
scripts/windows/wine-prefix.sh "$prefix"
# One Wine server for the whole run: each program then starts in a fraction of the time. Wine's
# own background programs start with the first one: started here, they do not hold a test's output
# open, which CTest would wait for.
WINEPREFIX="$prefix" wineserver -p
trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true' EXIT
build/windows/wine-run cmd /c exit >/dev/null 2>&1
cd build/windows
ctest -j2 --output-on-failure
