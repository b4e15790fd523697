# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests of the Windows build under Wine (tests/windows/), after x_window.sh: `wine`
# runs a Windows program in the prefix $WINEPREFIX (through wine_sh, the wrapper), installed is the program's folder there, and
# start_windows_program starts the installed program in its window. Wine's loader runs the Windows
# program in the process that started it, and gives that process's id to the program's windows
# (_NET_WM_PID): the window is found by the process started, as on Linux.

wine_sh=$(cd "$(dirname "${BASH_SOURCE[0]}")/../windows" && pwd)/wine.sh
wine() { bash "$wine_sh" "$@"; }
installed="$WINEPREFIX/drive_c/Program Files/Morvelant"

# start_windows_program LOCALE_DIR LOCALE: starts the installed program under that user locale
# (LOCALE_DIR/LOCALE.UTF-8, such as de_DE); sets program_pid and window_id.
start_windows_program() {
    (cd "$installed" && exec env LOCPATH="$1" LANG="$2.UTF-8" LC_ALL="$2.UTF-8" \
        bash "$wine_sh" 'C:\Program Files\Morvelant\morvelant.exe') &
    program_pid=$!
    wait_for_window 60
}
