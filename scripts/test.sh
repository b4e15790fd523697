#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and the tests need, builds everything and runs the unit, desktop and
# package tiers without a display; then builds again with clang's AddressSanitizer, UBSan and
# LeakSanitizer into build-sanitize and runs the unit, desktop and long tiers there: the
# thousands of random sessions, and a short libFuzzer run on the number reader. The package
# tier checks what ships, which the sanitizer build does not. Tests run three at a time: most
# desktop and package tests wait on other programs rather than compute. Prints how long each
# step took.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# step NAME COMMAND...: runs the command and says how long it took.
step() {
    local began=$SECONDS
    "${@:2}"
    echo "== $1: $((SECONDS - began)) s"
}

step installing install_missing --no-install-recommends "${build_packages[@]}" "${test_packages[@]}"
step building build build RelWithDebInfo
step testing ctest --test-dir build --output-on-failure --parallel 3 --label-exclude long
[ -f build-windows/morvelant.exe ] ||
    echo "== Windows checks skipped: no build-windows/ here; bash scripts/windows.sh makes one"

step "building with sanitizers" \
    build build-sanitize RelWithDebInfo all -DCMAKE_CXX_COMPILER=clang++-14 -DMORVELANT_SANITIZE=ON
step "testing with sanitizers" ctest --test-dir build-sanitize --output-on-failure --parallel 3
