#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start command's packages against what building and running the calculator really use.
# Takes the list `scripts/start.sh` prints in its dry mode, and the files that the build of the
# program used (compiler, CMake, Ninja, each file CMake read, each header, each linked library)
# and that the program loads showing its window (libraries, Qt plugins, fonts). Checks that the
# list and its Depends bring in every package holding one of those files, that they bring in no
# test tool, and that each package of the list is there for one of those files.
# usage (under tests/lib/x_server.sh): start_packages.sh BUILD_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/packages.sh"
build=$(realpath "$1")
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

mapfile -t start_list < <(MORVELANT_LIST_PACKAGES=1 bash "$source_dir/scripts/start.sh")
echo "     start command installs: ${start_list[*]}"
test_list=$(source "$source_dir/scripts/setup.sh" && printf '%s\n' "${test_packages[@]}" | sort -u)
# Test tools that belong in test_packages and nowhere near the start command.
test_tools='^(xvfb|xauth|xdotool|x11-utils|imagemagick.*|python3-xlib|desktop-file-utils|dpkg-dev|'\
'clang.*|libclang.*|.*mingw.*|openbox|weston|qt6-wayland|orca|at-spi2-core|dbus-x11|'\
'python3-pyatspi|lintian|appstream|libbenchmark-dev)$'

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
# outside_project: the lines naming absolute files that are not the project's own.
outside_project() { grep '^/' | grep -v -e "^$source_dir/" -e "^$build/"; }

# The compiler with the programs it runs, CMake and Ninja, under their real names.
build_tools() {
    local compiler tool
    compiler=$(cache_value CMAKE_CXX_COMPILER)
    for tool in "$compiler" "$($compiler -print-prog-name=cc1plus)" \
        "$(command -v "$($compiler -print-prog-name=as)")" \
        "$(command -v "$($compiler -print-prog-name=ld)")" \
        "$(cache_value CMAKE_COMMAND)" "$(cache_value CMAKE_MAKE_PROGRAM)"; do
        readlink -f "$tool"
    done
}
# Each file that configuring read, each input of the program (Qt's moc and rcc, the libraries
# linked), and each header its objects included, as Ninja recorded them.
build_inputs() {
    ninja -C "$build" -t query build.ninja | sed -n 's/^ *| //p'
    ninja -C "$build" -t inputs morvelant
    local objects
    mapfile -t objects < <(ninja -C "$build" -t inputs morvelant | grep '\.o$')
    ninja -C "$build" -t deps "${objects[@]}" | sed -n 's/^    //p'
}
loaded_fonts() { grep -oE '/usr/share/fonts/[^ ]+$' "/proc/$program_pid/maps" | sort -u; }

start_program "$build/morvelant"
# Once the window shows its controls, the program has loaded its plugins and its font.
check "the window paints its controls" eventually 15 window_painted
fonts=$(loaded_fonts)
mapfile -t used_files < <({ build_tools; build_inputs | outside_project; needed_objects "$build/morvelant"
    echo "$fonts"; } | grep . | sort -u)
kill "$program_pid"
wait "$program_pid" || true

used=$(owners "${used_files[@]}" | sort -u)
echo "     the build and the running program use files of: ${used//$'\n'/ }"
brought_in=$(brought_in_by "${start_list[@]}")

every_used_package_brought_in() {
    local missing
    missing=$(comm -23 <(echo "$used") <(echo "$brought_in"))
    [ -z "$missing" ] || { echo "     not brought in: ${missing//$'\n'/ }"; return 1; }
}
no_test_tool_brought_in() {
    local tools
    tools=$({ comm -12 <(echo "$test_list") <(echo "$brought_in")
        grep -E "$test_tools" <<<"$brought_in"; } | sort -u)
    [ -z "$tools" ] || { echo "     test tools brought in: ${tools//$'\n'/ }"; return 1; }
}
# needed PACKAGE: it holds a used file, or without it the list would not bring in one of them.
needed() {
    local others=() package
    grep -qxF "$1" <<<"$used" && return 0
    for package in "${start_list[@]}"; do [ "$package" = "$1" ] || others+=("$package"); done
    comm -23 <(echo "$brought_in") <(brought_in_by "${others[@]}") | comm -12 - <(echo "$used") | grep . >/dev/null
}
every_start_package_needed() {
    local unneeded=() package
    for package in "${start_list[@]}"; do needed "$package" || unneeded+=("$package"); done
    [ ${#unneeded[@]} -eq 0 ] || { echo "     needed for nothing used: ${unneeded[*]}"; return 1; }
}

check "the start command lists its packages" test ${#start_list[@]} -gt 0
check "the window shows its captions in a font" test -n "$fonts"
# grep reads every line: with -q it would stop early, and the writer's broken pipe would fail it.
used_file() { printf '%s\n' "${used_files[@]}" | grep -E "$1" >/dev/null; }
check "the build used Qt's headers" used_file '/QtWidgets/qwidget\.h$'
check "the build used xcb.h" used_file '/xcb/xcb\.h$'
check "the program loaded Qt's xcb platform plugin" used_file '/platforms/libqxcb\.so$'
check "the start packages bring in every package the build and the program use" \
    every_used_package_brought_in
check "the start packages bring in no test tool" no_test_tool_brought_in
check "each start package is needed for something used" every_start_package_needed
finish
