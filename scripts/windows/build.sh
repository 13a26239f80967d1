#!/usr/bin/env bash
# Builds Selvano for Windows (x86_64, mingw-w64) with the pieces prepare-toolchain.sh makes ready:
#   build/windows/Selvano-v18/     Selvano-v18.exe, its DLLs, plugins and fonts, Data/ from schema/
#   build/windows/selvano-setup/   selvano-setup.exe and its DLLs beside DataFile/, a copy of the
#                                  application folder with a new, empty Data/
# Arguments are passed to prepare-toolchain.sh (--from FOLDER|ARCHIVE).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/packages.sh
install_missing_packages "${windows_build_packages[@]}"
pieces="$(scripts/windows/prepare-toolchain.sh "$@" | tail -n 1)"

# The Data folders are made by the Data-folder maker of this machine: one already built (CI has
# the tests' one) when given in SELVANO_HOST_MAKEDATA, else built here.
makedata="${SELVANO_HOST_MAKEDATA:-}"
if [ ! -x "$makedata" ]; then
    cmake -S . -B build/windows-host -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/windows-host --target selvano-makedata -j2
    makedata="$PWD/build/windows-host/tools/selvano-makedata"
fi

# Release at -O2, the usual level for Windows programs; the tests build beside them.
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DSELVANO_TESTS=ON \
    -DCMAKE_TOOLCHAIN_FILE="$pieces/qt6/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/scripts/windows/mingw64-posix.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DSELVANO_WINDOWS_PIECES="$pieces" \
    -DSELVANO_HOST_MAKEDATA="$makedata" >/dev/null
cmake --build build/windows --target app_folder setup_folder -j2
echo "Windows application folder: build/windows/Selvano-v18"
echo "Windows installer folder:   build/windows/selvano-setup"
