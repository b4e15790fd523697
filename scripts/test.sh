#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and the tests need, builds everything and runs the unit, desktop,
# package and windows tiers without a display, the last where Qt for Windows is at hand and
# always in CI (scripts/windows.sh); then builds again with clang's AddressSanitizer, UBSan and
# LeakSanitizer into build-sanitize and runs the unit, desktop and long tiers there: the
# thousands of random sessions, and a short libFuzzer run on the number reader. The package
# and windows tiers check what ships, which the sanitizer build does not. Tests run three at a
# time: most desktop, package and windows tests wait on other programs rather than compute.
# Prints how long each step took.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/setup.sh

# step NAME COMMAND...: runs the command and says how long it took.
step() {
    local began=$SECONDS
    "${@:2}"
    echo "== $1: $((SECONDS - began)) s"
}

step installing install_missing --no-install-recommends "${build_packages[@]}" "${test_packages[@]}"
step building build build RelWithDebInfo
# The windows tier checks build-windows/, built here from this tree, wherever Qt for Windows is
# at hand. CI always checks it: where no Qt for Windows is at hand, it builds one from source.
source scripts/windows.sh
if windows_qt_at_hand || [ "${CI-}" = true ]; then
    step "installing for Windows" install_missing --no-install-recommends "${windows_packages[@]}"
    step "building for Windows" build_windows
else
    echo "== Windows checks skipped: no Qt for Windows in $qt_windows, nor an archive of it;" \
         "bash scripts/windows.sh builds it (about half an hour)"
fi
step testing ctest --test-dir build --output-on-failure --parallel 3 --label-exclude long

step "building with sanitizers" \
    build build-sanitize RelWithDebInfo all -DCMAKE_CXX_COMPILER=clang++-14 -DMORVELANT_SANITIZE=ON
step "testing with sanitizers" ctest --test-dir build-sanitize --output-on-failure --parallel 3
