# The Debian packages the Windows build and its tests need, beside those of scripts/common.sh.
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

# The cross compiler (POSIX threads), zlib for Windows, the host's moc, rcc and uic, Qt's French
# texts, and the free fonts the application folder carries.
windows_build_packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev qt6-base-dev-tools xz-utils)
# Building the Windows pieces from Debian's source packages: apt-get source, and tclsh for
# SQLite's amalgamation.
windows_source_packages=(dpkg-dev tcl)
# Running the programs under Wine, on a virtual screen for the program's own window; with the X
# libraries Wine only recommends.
windows_test_packages=(wine wine64 fonts-wine xvfb xdotool libxcomposite1 libxinerama1 libxxf86vm1 libxfixes3
    libgl1 libosmesa6 libdbus-1-3)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
