#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine as a Windows user meets it, silently (/S) as from a command
# prompt and by hand where it shows a box: for all users or for one user alone, with the size
# that the list of installed programs shows; installing again after an install into a folder
# given by /D=; installing and uninstalling while the program runs; an uninstaller started from a
# folder that is not the installation. Skips as windows.sh does.
# usage (under tests/lib/x_server.sh): installer.sh BUILD_WINDOWS_DIR VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/windows_build.sh"
use_windows_build "$1" "$2"
version=$2
licence=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/LICENSE
use_own_wine_prefix

programs_folder="$drive_c/Program Files/Morvelant"
common_start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
# known_folder VARIABLE: the Linux path of the user's folder that the Windows variable names.
known_folder() {
    realpath -m "$(wine winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')" | tr -d '\r')"
}
# shellcheck disable=SC2034 # named in the table of cases below
own_programs_folder="$(known_folder LOCALAPPDATA)/Programs/Morvelant"
# shellcheck disable=SC2034 # named in the table of cases below
own_start_menu="$(known_folder APPDATA)/Microsoft/Windows/Start Menu/Programs"

fails() { ! "$@"; }
installed_in() { [ -f "$1/morvelant.exe" ] && [ -f "$1/LICENSE.txt" ] && [ -f "$1/uninstall.exe" ]; }
absent() { [ ! -e "$1" ]; }
# The licence as the installer brings it, not a copy marked as older.
licence_as_shipped() { cmp -s "$licence" "$1/LICENSE.txt"; }
mark_as_older() { if [ -f "$1/LICENSE.txt" ]; then echo "older copy" >>"$1/LICENSE.txt"; fi; }

# registered_in HIVE FOLDER: the entry in HIVE names FOLDER as the installation.
registered_in() { is "$(uninstall_entry_value "$1" InstallLocation)" "$(windows_path "$2")"; }

# size_of_files HIVE FOLDER: the entry's size is the installed files' size, in whole KiB.
size_of_files() {
    local bytes shown
    bytes=$(find "$2" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum }')
    shown=$(uninstall_entry_value "$1" EstimatedSize)
    echo "     EstimatedSize $shown, files $bytes bytes"
    [ -n "$shown" ] && is $((shown)) $((bytes / 1024))
}

# nothing_left_of HIVE FOLDER START_MENU
nothing_left_of() { absent "$2" && absent "$3/Morvelant.lnk" && ! has_uninstall_entry "$1"; }
# uninstalls_all HIVE FOLDER START_MENU: FOLDER's uninstaller, started silently as a user starts
# it, removes the installation. It copies itself away and returns at once, so this waits.
uninstalls_all() { wine "$2/uninstall.exe" /S && eventually 60 nothing_left_of "$@"; }

# uninstall_in_place FOLDER [/S]: runs FOLDER's uninstaller as it runs itself once copied away,
# for that folder (_?=), and so waits for it; its exit status. The uninstaller takes _?= only
# unquoted, spaces and all, which a command prompt passes as typed and Wine's command line does not.
uninstall_in_place() {
    local folder
    folder=$(windows_path "$1")
    printf '@echo off\r\n"%s\\uninstall.exe" %s _?=%s\r\nexit %%ERRORLEVEL%%\r\n' \
        "$folder" "${2-}" "$folder" >"$work/uninstall_in_place.bat"
    wine cmd /c "$(windows_path "$work/uninstall_in_place.bat")"
}

# box_shown_by COMMAND...: runs the command, waits for the message box that it shows, titled with
# the program's name and version, and closes it with Escape (Cancel, or OK where it is the only
# button); sets box_title, box_text and box_status, the command's exit status. Wine's message box
# has no Ctrl+C, so the text is the one that Wine reports putting into the box (its msgbox trace).
box_shown_by() {
    box_title='' box_text='' box_status=''
    (export WINEDEBUG=trace+msgbox && "$@") 2>"$work/trace" &
    command_pid=$!
    if eventually 60 box_or_end && [ -n "$box_id" ]; then
        box_title=$(xdotool getwindowname "$box_id")
        xdotool windowactivate "$box_id" 2>/dev/null || true
        eventually 20 has_keyboard "$box_id" && xdotool key --clearmodifiers Escape
    fi
    eventually 30 command_ended || kill "$command_pid"
    wait "$command_pid" && box_status=0 || box_status=$?
    box_text=$(traced_box_text <"$work/trace")
    echo "     box \"$box_title\": \"$box_text\"; exit status $box_status"
}
# traced_box_text: the text of the message box in Wine's trace, which writes "\\" for a backslash
# and "\XXXX" for a character beyond ASCII.
traced_box_text() {
    python3 -c 'import re, sys
for line in sys.stdin:
    found = re.search(r"MSGBOX_OnInit L\"(.*)\"$", line.rstrip())
    if found:
        print(re.sub(r"\\(\\|[0-9a-f]{4})",
                     lambda m: "\\" if m[1] == "\\" else chr(int(m[1], 16)), found[1]))'
}
command_ended() { ! kill -0 "$command_pid" 2>/dev/null; }
box_or_end() {
    box_id=$(xdotool search --onlyvisible --name "Morvelant $version" | head -n 1)
    [ -n "$box_id" ] || command_ended
}

# --- The manifest: Windows asks for an administrator only where the user is one, and the
# installer draws itself sharp at any DPI.
manifest=$(grep -a -o '<assembly .*</assembly>' "$installer" || true)
check "the installer asks for the highest rights the user has, not for an administrator" \
    grep -q '<requestedExecutionLevel level="highestAvailable"' <<<"$manifest"
check "the installer is marked as DPI-aware" grep -q '<dpiAware[^>]*>true</dpiAware>' <<<"$manifest"

# --- For all users or for one user alone: folder, Start-menu entry and entry in the list
while read -r switch hive folder start_menu other_hive other_folder other_start_menu; do
    check "$switch installs silently" wine "$installer" /S "$switch"
    check "$switch: the program in ${!folder#"$drive_c"/}" installed_in "${!folder}"
    check "$switch: a Start-menu entry in ${!start_menu#"$drive_c"/}" test -f "${!start_menu}/Morvelant.lnk"
    check "$switch: listed in $hive, with its folder" registered_in "$hive" "${!folder}"
    check "$switch: the size shown is the installed files' size" size_of_files "$hive" "${!folder}"
    check "$switch: nothing in ${!other_folder#"$drive_c"/} nor in $other_hive" \
        nothing_left_of "$other_hive" "${!other_folder}" "${!other_start_menu}"
    check "$switch: its uninstaller removes it all" \
        uninstalls_all "$hive" "${!folder}" "${!start_menu}"
done <<'CASES'
/AllUsers    HKLM programs_folder     common_start_menu HKCU own_programs_folder own_start_menu
/CurrentUser HKCU own_programs_folder own_start_menu    HKLM programs_folder     common_start_menu
CASES

# --- Installing again after an install into a folder of one's own (/D=): an upgrade there
chosen_folder="$drive_c/Werkzeuge/Morvelant"
check "/D= installs silently" wine "$installer" /S '/D=C:\Werkzeuge\Morvelant'
check "/D=: the program in the folder given" installed_in "$chosen_folder"
check "/D=: the folder given is the one listed" registered_in HKLM "$chosen_folder"
mark_as_older "$chosen_folder"
check "installing again succeeds" wine "$installer" /S
check "installing again replaces the files in the folder of the first install" \
    licence_as_shipped "$chosen_folder"
check "installing again leaves the programs folder alone" absent "$programs_folder"
check "the folder listed is still the first install's" registered_in HKLM "$chosen_folder"
check "the size shown is the installed files' size" size_of_files HKLM "$chosen_folder"
check "one uninstall removes it all" uninstalls_all HKLM "$chosen_folder" "$common_start_menu"

# --- While the program runs, neither installing nor uninstalling changes anything
wine "$installer" /S
start_window_manager
start_windows_program "$programs_folder"
mark_as_older "$programs_folder"
wine reg add "HKLM\\$uninstall_key" /v DisplayVersion /d 0.9 /f >/dev/null 2>&1
check "installing while the program runs fails" fails wine "$installer" /S
check "and leaves the installed files as they were" fails licence_as_shipped "$programs_folder"
check "and the entry in the list as it was" is "$(uninstall_entry_value HKLM DisplayVersion)" 0.9
check "uninstalling while the program runs fails" fails uninstall_in_place "$programs_folder" /S
check "and leaves the program" installed_in "$programs_folder"
check "and its Start-menu entry" test -f "$common_start_menu/Morvelant.lnk"
check "and its entry in the list" registered_in HKLM "$programs_folder"
# Interactively, a German message names the program; cancelled, it changes nothing either.
running_text='Morvelant läuft noch. Bitte beenden Sie Morvelant und klicken Sie auf „Wiederholen“.'
box_shown_by wine "$installer"
check "the installer says in German that Morvelant runs" is "$box_text" "$running_text"
check "in a box titled as the installer" is "$box_title" "Installation von Morvelant $version"
check "cancelled, it fails" is "$box_status" 2
check "and leaves the installed files as they were" fails licence_as_shipped "$programs_folder"
box_shown_by uninstall_in_place "$programs_folder"
check "the uninstaller says in German that Morvelant runs" is "$box_text" "$running_text"
check "cancelled, it fails" is "$box_status" 2
check "and leaves the program" installed_in "$programs_folder"
check "and its entry in the list" registered_in HKLM "$programs_folder"
request_close
check "the program ends" ends_by_itself 30
check "once it has ended, installing succeeds" wine "$installer" /S
check "and replaces the installed files" licence_as_shipped "$programs_folder"

# --- An uninstaller started from a folder that is not the installation: a copy of it elsewhere
copy="$drive_c/Kopie/Morvelant"
mkdir -p "$copy"
cp "$programs_folder"/* "$copy/"
check "an uninstaller in a folder not listed fails" fails uninstall_in_place "$copy" /S
check "and leaves that folder's files" installed_in "$copy"
check "and the installation listed" installed_in "$programs_folder"
check "with its Start-menu entry" test -f "$common_start_menu/Morvelant.lnk"
check "and its entry in the list" registered_in HKLM "$programs_folder"
box_shown_by uninstall_in_place "$copy"
check "interactively it says in German that Morvelant is not installed there" is "$box_text" \
    'Im Ordner „C:\Kopie\Morvelant“ ist Morvelant nicht installiert. Die Deinstallation ändert nichts.'
check "closed, it fails" is "$box_status" 2
check "and leaves that folder's files" installed_in "$copy"
check "the installation's own uninstaller removes it all" \
    uninstalls_all HKLM "$programs_folder" "$common_start_menu"
finish
