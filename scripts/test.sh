#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and the tests need, builds everything and runs every test without a
# display; then builds again with clang's AddressSanitizer, UBSan and LeakSanitizer into
# build-sanitize and runs every test there too, together with a short libFuzzer run on the
# number reader.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing "${build_packages[@]}" "${test_packages[@]}"
build build RelWithDebInfo
ctest --test-dir build --output-on-failure

build build-sanitize RelWithDebInfo all -DCMAKE_CXX_COMPILER=clang++-14 -DMORVELANT_SANITIZE=ON
ctest --test-dir build-sanitize --output-on-failure
