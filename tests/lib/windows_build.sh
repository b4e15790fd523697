# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks of the Windows build under Wine: the build they check, a Wine prefix of
# their own, the installed program and its entry in the list of installed programs.

source_tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# The Windows build's own runner of its programs under Wine, the emulator CMake runs them with.
wine_runner=$source_tree/scripts/windows/wine.sh

# wine PROGRAM [ARGUMENT...]: runs a Windows program in the prefix $WINEPREFIX.
wine() { bash "$wine_runner" "$@"; }

# use_windows_build BUILD_DIR VERSION: sets build, exe and installer. Skips the test (77) where
# no Windows build was made, except in CI (CI=true), where that fails; `bash scripts/windows.sh`
# makes one. Fails for a build of another tree or one older than this tree's sources.
use_windows_build() {
    build=$(cd "$1" 2>/dev/null && pwd) || build=$1
    exe=$build/morvelant.exe
    installer=$build/morvelant-$2-setup.exe
    if [ ! -f "$exe" ]; then
        if [ "${CI-}" = true ]; then
            echo "FAIL no Windows build in $1: CI runs the Windows checks"
            exit 1
        fi
        echo "SKIP no Windows build in $1: bash scripts/windows.sh makes one"
        exit 77
    fi
    local configured_from tree pending
    configured_from=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
    tree=$(cd "$source_tree" && pwd -P)
    if [ "$(cd "$configured_from" 2>/dev/null && pwd -P)" != "$tree" ]; then
        echo "FAIL $1 was built from ${configured_from:-an unknown tree}, not from $tree"
        exit 1
    fi
    pending=$(cmake --build "$build" -- -n 2>&1 || true)
    if [ "$pending" != "ninja: no work to do." ]; then
        echo "FAIL $1 is older than this tree's sources: bash scripts/windows.sh builds it again"
        exit 1
    fi
    [ -f "$installer" ] || { echo "FAIL no installer $(basename "$installer") in $1"; exit 1; }
}

# use_own_wine_prefix: a Wine prefix in a folder of the test's own, removed with Wine's processes
# when the test ends; sets work (that folder), WINEPREFIX and drive_c.
use_own_wine_prefix() {
    work=$(mktemp -d)
    export WINEPREFIX=$work/prefix
    trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
    wine cmd /c ver >/dev/null # makes the prefix
    # shellcheck disable=SC2034 # for the checks that source this file
    drive_c=$WINEPREFIX/drive_c
}

# The entry in the list of installed programs: in HKLM for all users, in HKCU for one user.
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvelant'

# uninstall_entry_value HIVE NAME: that value of the entry in HIVE (HKLM or HKCU), else nothing.
uninstall_entry_value() {
    wine reg query "$1\\$uninstall_key" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^[[:space:]]*$2[[:space:]]\+REG_[A-Z_]*[[:space:]]\+//p"
}

# has_uninstall_entry HIVE
has_uninstall_entry() { wine reg query "$1\\$uninstall_key" >/dev/null 2>&1; }

# windows_path LINUX_PATH: the path as Windows programs under Wine see it.
windows_path() { wine winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# start_windows_program FOLDER [VARIABLE=VALUE...]: starts FOLDER's morvelant.exe from that
# folder, by its Windows path as the Start-menu entry does, with those variables; sets
# program_pid and window_id, or ends the program and fails where no window titled Morvelant
# appears. Wine's loader runs the Windows program in the process that started it, and gives that
# process's id to the program's windows (_NET_WM_PID): the window is found by the process
# started, as on Linux.
start_windows_program() {
    local folder=$1 program
    shift
    program="$(windows_path "$folder")\\morvelant.exe"
    (cd "$folder" && exec env "$@" bash "$wine_runner" "$program") &
    # shellcheck disable=SC2034 # for the checks that source this file
    program_pid=$!
    wait_for_window 60
}
