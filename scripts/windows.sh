#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Morvelant for Windows: Qt for Windows from Debian's own Qt source, once, into a cache
# outside the source tree ($MORVELANT_CACHE, else ~/.cache/morvelant); then morvelant.exe, its
# tests and the German installer with MinGW-w64 and NSIS into build-windows/; then runs the
# Windows checks under Wine on a private X server.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing --no-install-recommends "${build_packages[@]}" "${windows_packages[@]}"
[ -z "${MORVELANT_LIST_PACKAGES-}" ] || exit 0
source scripts/windows/qt.sh
build_qt_windows

build build-windows Release all \
    -DCMAKE_TOOLCHAIN_FILE="$qt_windows/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/wine.sh"
xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' \
    bash tests/windows.sh build-windows
