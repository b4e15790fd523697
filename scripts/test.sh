#!/usr/bin/env bash
# Installs what is missing, builds and runs every test without a display; then builds again
# with clang's AddressSanitizer, UBSan and LeakSanitizer into build-sanitize and runs every test
# there too, together with a short libFuzzer run on the number reader.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ctest --test-dir build --output-on-failure

install_missing clang-14 libclang-rt-14-dev
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DMORVELANT_SANITIZE=ON
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure
