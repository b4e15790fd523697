#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Morvelant for Windows: Qt for Windows once into a cache outside the source tree
# ($MORVELANT_CACHE, else ~/.cache/morvelant), unpacked from an archive of it where one is at hand
# (scripts/windows/qt.sh), else built from Debian's own Qt source; then morvelant.exe, its tests
# and the German installer with MinGW-w64 and NSIS into build-windows/; then runs the Windows
# checks under Wine on a private X server. Sourced (by test.sh and release.sh), it only
# defines its functions.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# windows_qt_at_hand: whether Qt for Windows is in the cache or in an archive at hand.
windows_qt_at_hand() {
    source scripts/windows/qt.sh
    qt_windows_at_hand
}

# windows_build BUILD_DIR TARGET [CMAKE OPTION...]: Qt for Windows where the cache has none yet,
# then TARGET of a release build for Windows from this tree in BUILD_DIR. The build's own tools,
# such as the one that makes the icon files, run under Wine.
windows_build() {
    source scripts/windows/qt.sh
    build_qt_windows
    build "$1" Release "$2" -DCMAKE_TOOLCHAIN_FILE="$qt_windows/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/windows/wine.sh" "${@:3}"
}

# build_windows: build-windows/ from this tree, with the tests.
build_windows() { windows_build build-windows all; }

# check_windows: the Windows checks of build-windows/, with the version its build states.
check_windows() {
    local version
    read -ra version <build-windows/version.txt
    bash tests/lib/x_server.sh \
        bash tests/windows/windows.sh build-windows "${version[@]}"
}

[ "${BASH_SOURCE[0]}" = "$0" ] || return 0
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
install_missing --no-install-recommends "${build_packages[@]}" "${windows_packages[@]}"
[ -z "${MORVELANT_LIST_PACKAGES-}" ] || exit 0
build_windows
check_windows
