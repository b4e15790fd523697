#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine: the program file, the installer installing and uninstalling
# silently, the installed program in a window of its own, and the test programs as Windows
# programs. Skips (77) where no Windows build was made, except in CI (CI=true), where that
# fails; `bash scripts/windows.sh` makes one. Checks only a build of this source tree as it is.
# usage (under tests/lib/x_server.sh): windows.sh BUILD_WINDOWS_DIR VERSION NUMBERS
#   VERSION and NUMBERS as for windows_resource.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/locales.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/windows_build.sh"
version=$2 version_numbers=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
use_windows_build "$1" "$version"
use_own_wine_prefix

# --- The program file
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
gui_program() { grep -Eq '^Subsystem[[:space:]]+00000002' <<<"$headers"; }
only_system_dlls() {
    local dll missing=0
    for dll in $imports; do
        # API sets (api-ms-win-…) are names that the system's loader resolves, not files.
        [[ ${dll,,} == api-ms-win-* ]] && continue
        [ -n "$(find "$drive_c/windows/system32" -maxdepth 1 -iname "$dll")" ] ||
            { echo "     not a system DLL: $dll"; missing=1; }
    done
    return "$missing"
}
no_dll_beside() { [ -z "$(find "$build" -maxdepth 1 -iname '*.dll')" ]; }
check "morvelant.exe is a 64-bit Windows program" \
    grep -q 'x86-64' <<<"$(x86_64-w64-mingw32-objdump -f "$exe")"
check "a GUI program, without a console window" gui_program
check "it imports only the system's DLLs (${imports//$'\n'/ })" only_system_dlls
check "no DLL beside it" no_dll_beside
check "it carries the German version information and the icon" \
    bash "$here/../package/windows_resource.sh" "$exe" "$version" "$version_numbers"

# --- The installer
installed="$drive_c/Program Files/Morvelant"
start_menu_entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Morvelant.lnk"
registry_value() { uninstall_entry_value HKLM "$1"; }
check "the installer installs silently (/S)" wine "$installer" /S
check "the program is in the programs folder" test -f "$installed/morvelant.exe"
check "the licence lies beside it" test -f "$installed/LICENSE.txt"
check "a Start-menu entry for all users" test -f "$start_menu_entry"
check "listed among installed programs as Morvelant" is "$(registry_value DisplayName)" Morvelant
check "with version $version" is "$(registry_value DisplayVersion)" "$version"
check "with a publisher" is "$(registry_value Publisher)" Morvelant
check "with the program's icon" is "$(registry_value DisplayIcon)" 'C:\Program Files\Morvelant\morvelant.exe'

# --- Numbers as the user's locale writes them, as Windows reports it to Qt. Wine takes the user
# locale from the Linux side's, which must exist there.
make_locales "$work/locale" de_DE en_US
for locale in de_DE en_US; do
    check "numbers read and written as the user locale $locale has them" \
        env LOCPATH="$work/locale" LANG="$locale.UTF-8" LC_ALL="$locale.UTF-8" \
            MORVELANT_USER_LOCALE="$locale" QT_QPA_PLATFORM=offscreen \
            bash "$wine_runner" "$build/tests/unit/window/tst_compute_command.exe" numbersFollowTheUserLocale
done

# --- The installed program, in a window of its own
# start_in_locale LOCALE: starts the installed program under that user locale.
start_in_locale() { start_windows_program "$installed" LOCPATH="$work/locale" LANG="$1" LC_ALL="$1"; }

start_window_manager
start_in_locale de_DE.UTF-8
window_state=$(xprop -id "$window_id")
# Wine hands a tool window's frame to the window manager as Motif hints: which functions the frame
# offers (resize 2, minimise 8, maximise 16, close 32) and no task-bar entry.
motif_functions=$(sed -n 's/^_MOTIF_WM_HINTS([^)]*) = [^,]*, \([^,]*\),.*/\1/p' <<<"$window_state")
offers() { (( ${motif_functions:-0} & $1 )); }
lacks() { ! offers "$1"; }
check "without a task-bar entry" grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$window_state"
check "a close box" offers 32
check "no minimise box" lacks 8
check "no maximise box" lacks 16
check "not resizable" lacks 2
import -window "$window_id" "$build/window-wine.png"
check "the window has the keyboard" eventually 30 ours_active
xdotool key --clearmodifiers alt+F4
check "Alt+F4 ends the program with status 0" ends_by_itself 30

start_in_locale en_US.UTF-8
# As a window manager's close box is clicked: on a window that shows itself. A close request that
# comes as the window is mapped, before its first paint, can go unanswered (1 of 10 runs of this
# test under load); see tests/desktop/real_window.sh.
check "the window paints its controls" eventually 30 window_painted
request_close
check "a close request ends the program with status 0" ends_by_itself 30

# --- A user's session in the installed program, from outside: keys, clicks and the clipboard
check "a user's session under de_DE and en_US, at 96 and 144 DPI" \
    bash "$here/wine_session.sh" "$work/locale" "$build/tools/window_picture.exe"

# --- Uninstalling: the uninstaller copies itself away and returns at once, so wait for it
wine "$installed/uninstall.exe" /S
nothing_left() {
    [ ! -e "$installed" ] && [ ! -e "$start_menu_entry" ] &&
        ! has_uninstall_entry HKLM
}
check "the uninstaller removes program, Start-menu entry and registry entry" eventually 60 nothing_left

# --- The program's folder as the Info box shows it, for a program at a drive's root: "C:\"
cp "$build/tests/unit/window/tst_help_boxes.exe" "$drive_c/"
check "the Info box names a drive's root as C:\\" \
    env QT_QPA_PLATFORM=offscreen bash "$wine_runner" 'C:\tst_help_boxes.exe' infoNamesTheProgramFolder

# --- The test programs, as Windows programs
check "the in-process tests pass under Wine" \
    ctest --test-dir "$build" -L unit --output-on-failure --no-tests=error
finish
