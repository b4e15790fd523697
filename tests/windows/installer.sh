#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine as a Windows user meets it, silently (/S) as from a command
# prompt and by hand where it shows a box or a page: for all users or for one user alone, with
# the size that the list of installed programs shows; installing again after an install into a
# folder given by /D=, and into another folder; a folder that cannot be used; installing and
# uninstalling while the program runs; an uninstaller started from a folder that is not the
# installation; the finish page starting the program; the exit status of each refusal.
# Skips as windows.sh does.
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
# shellcheck disable=SC2034 # named by the cases below
own_programs_folder="$(known_folder LOCALAPPDATA)/Programs/Morvelant"
# shellcheck disable=SC2034 # named by the cases below
own_start_menu="$(known_folder APPDATA)/Microsoft/Windows/Start Menu/Programs"

# The installer's and the uninstaller's exit statuses (docs/packaging.md).
cancelled=1 program_runs=3 folder_unusable=4 previous_not_removed=5 not_installed_here=7

fails() { ! "$@"; }
# exits_with STATUS COMMAND...: whether the command exits with that status.
exits_with() {
    local expected=$1 status=0
    shift
    "$@" || status=$?
    echo "     exit status $status"
    [ "$status" -eq "$expected" ]
}
installed_in() { [ -f "$1/morvelant.exe" ] && [ -f "$1/LICENSE.txt" ] && [ -f "$1/uninstall.exe" ]; }
absent() { [ ! -e "$1" ]; }
# The licence as the installer brings it, not a copy marked as older.
licence_as_shipped() { cmp -s "$licence" "$1/LICENSE.txt"; }
mark_as_older() { if [ -f "$1/LICENSE.txt" ]; then echo "older copy" >>"$1/LICENSE.txt"; fi; }

# path_in_windows LINUX_PATH: windows_path, asked again where Wine gave none, as winepath did once
# under load.
path_in_windows() {
    local path='' attempt
    for attempt in 1 2 3; do
        path=$(windows_path "$1")
        [ -z "$path" ] || break
        echo "     winepath gave no path for $1 (attempt $attempt)" >&2
    done
    [ -n "$path" ] && echo "$path"
}

# registered_in HIVE FOLDER: the entry in HIVE names FOLDER as the installation.
registered_in() { is "$(uninstall_entry_value "$1" InstallLocation)" "$(path_in_windows "$2")"; }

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
    folder=$(path_in_windows "$1") || return 1
    printf '@echo off\r\n"%s\\uninstall.exe" %s _?=%s\r\nexit %%ERRORLEVEL%%\r\n' \
        "$folder" "${2-}" "$folder" >"$work/uninstall_in_place.bat"
    wine cmd /c "$(path_in_windows "$work/uninstall_in_place.bat")"
}

# box_shown_by COMMAND...: runs the command, waits for the message box that it shows, titled with
# the program's name and version, and closes it with Escape (Cancel, or OK where it is the only
# button); sets box_title, box_text and box_status, the command's exit status. Wine's message box
# has no Ctrl+C, so the text is the one that Wine reports putting into the box (its msgbox trace).
box_shown_by() {
    box_title='' box_text='' box_status=''
    # shellcheck disable=SC2030 # for the command run here alone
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

# By hand through the installer's pages. Wine's trace of the windows that the installer makes
# tells which page it shows: each page makes a control of its own (below), the finish page its
# box by its text.
licence_page='L"RICHEDIT20W"'
users_page='L"Installation nur f\00fcr mich"'
folder_page='L"Edit"'
finish_page_box='L"Morvelant starten" L"BUTTON"'

# start_by_hand ARGUMENT...: starts the installer with them, as a user does, without /S; sets
# command_pid.
start_by_hand() {
    WINEDEBUG=trace+win,trace+msgbox bash "$wine_runner" "$installer" "$@" 2>"$work/trace" &
    command_pid=$!
}
# shown MARK: whether the installer has made the control MARK, or shown a box with that text.
shown() { grep -qaF -- "$1" "$work/trace"; }
# installer_windows: the installer's visible windows: its pages' window, whose title ends in a
# blank, and its boxes.
installer_windows() {
    xdotool search --onlyvisible --name "^Installation von Morvelant ${version//./\\.} ?\$" 2>/dev/null
}
# newest_installer_window: sets installer_window to the installer's window made last, a box
# where one is open.
newest_installer_window() {
    installer_window=$(installer_windows | sort -n | tail -n 1)
    [ -n "$installer_window" ]
}
# press_when_shown MARK KEY [WINDOWS]: once the installer shows MARK and WINDOWS windows (1, or 2
# with a box), presses KEY in the window made last.
press_when_shown() {
    if ! eventually 90 shown "$1"; then
        echo "     the installer never showed $1"
        return 1
    fi
    eventually 30 windows_open "${3-1}" && newest_installer_window || return 1
    xdotool windowactivate "$installer_window" 2>/dev/null || true
    eventually 20 has_keyboard "$installer_window" && xdotool key --clearmodifiers "$2"
}
windows_open() { [ "$(installer_windows | wc -l)" -eq "$1" ]; }
# through_to_folder_page: from the licence page through the users' page to the folder page, each
# by Enter, its default button.
through_to_folder_page() {
    press_when_shown "$licence_page" Return && press_when_shown "$users_page" Return
}
# ends_with STATUS: whether the installer started by hand ends, with that exit status.
ends_with() {
    local status=0
    eventually 120 command_ended || { echo "     still running"; kill "$command_pid"; }
    wait "$command_pid" || status=$?
    echo "     exit status $status"
    [ "$status" -eq "$1" ]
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

# --- Installing into another folder: the earlier copy for the same users is removed by its own
# uninstaller first; a copy for the other users stays
first_folder="$drive_c/Erst/Morvelant"
other_folder="$drive_c/Dann/Morvelant"
wine "$installer" /S '/D=C:\Erst\Morvelant'
wine "$installer" /S /CurrentUser
check "installing into another folder succeeds" wine "$installer" /S '/D=C:\Dann\Morvelant'
check "and leaves no copy in the first folder" absent "$first_folder"
check "the program in the other folder" installed_in "$other_folder"
check "the entry names the other folder" registered_in HKLM "$other_folder"
check "the current user's own copy stays" installed_in "$own_programs_folder"
check "with its own entry" registered_in HKCU "$own_programs_folder"
check "one uninstall removes the copy for all users" \
    uninstalls_all HKLM "$other_folder" "$common_start_menu"
check "and one the current user's" uninstalls_all HKCU "$own_programs_folder" "$own_start_menu"

# --- A folder that cannot be made or written: its own exit status, nothing installed, no entry
: >"$drive_c/Datei"
while read -r folder what; do
    check "/D=$folder ($what) fails as a folder that cannot be used" \
        exits_with "$folder_unusable" wine "$installer" /S "/D=$folder"
    check "and installs nothing for all users" \
        nothing_left_of HKLM "$programs_folder" "$common_start_menu"
    check "nor for the current user" nothing_left_of HKCU "$own_programs_folder" "$own_start_menu"
done <<'CASES'
Q:\Morvelant       a drive that is not there
C:\Datei\Morvelant below a file
CASES
check "the file stays a file" test -f "$drive_c/Datei"

# --- While the program runs, neither installing nor uninstalling changes anything
wine "$installer" /S
start_window_manager
start_windows_program "$programs_folder"
mark_as_older "$programs_folder"
wine reg add "HKLM\\$uninstall_key" /v DisplayVersion /d 0.9 /f >/dev/null 2>&1
check "installing while the program runs fails" exits_with "$program_runs" wine "$installer" /S
check "and leaves the installed files as they were" fails licence_as_shipped "$programs_folder"
check "and the entry in the list as it was" is "$(uninstall_entry_value HKLM DisplayVersion)" 0.9
check "uninstalling while the program runs fails" \
    exits_with "$program_runs" uninstall_in_place "$programs_folder" /S
check "and leaves the program" installed_in "$programs_folder"
check "and its Start-menu entry" test -f "$common_start_menu/Morvelant.lnk"
check "and its entry in the list" registered_in HKLM "$programs_folder"
# Interactively, a German message names the program; cancelled, it changes nothing either.
running_text='Morvelant läuft noch. Bitte beenden Sie Morvelant und klicken Sie auf „Wiederholen“.'
box_shown_by wine "$installer"
check "the installer says in German that Morvelant runs" is "$box_text" "$running_text"
check "in a box titled as the installer" is "$box_title" "Installation von Morvelant $version"
check "cancelled, it fails" is "$box_status" "$program_runs"
check "and leaves the installed files as they were" fails licence_as_shipped "$programs_folder"
box_shown_by uninstall_in_place "$programs_folder"
check "the uninstaller says in German that Morvelant runs" is "$box_text" "$running_text"
check "cancelled, it fails" is "$box_status" "$program_runs"
check "and leaves the program" installed_in "$programs_folder"
check "and its entry in the list" registered_in HKLM "$programs_folder"
# Installing into another folder would remove this copy first, which its uninstaller refuses.
check "installing into another folder while the program runs fails" \
    exits_with "$previous_not_removed" wine "$installer" /S '/D=C:\Anderswo\Morvelant'
check "and makes no other folder" absent "$drive_c/Anderswo"
check "and keeps the program" installed_in "$programs_folder"
check "and its entry" registered_in HKLM "$programs_folder"
start_by_hand '/D=C:\Anderswo\Morvelant'
check "by hand, through the pages to the folder page" through_to_folder_page
check "and on from there" press_when_shown "$folder_page" Return
check "a box is shown" press_when_shown 'MSGBOX_OnInit L"Die fr' Return 2
check "it says in German that the earlier installation could not be removed" \
    is "$(traced_box_text <"$work/trace")" \
    'Die frühere Installation von Morvelant im Ordner „C:\Program Files\Morvelant“ ließ sich nicht entfernen. Die Installation ändert nichts.'
check "and fails" ends_with "$previous_not_removed"
check "and keeps the program" installed_in "$programs_folder"
request_close
check "the program ends" ends_by_itself 30
check "once it has ended, installing succeeds" wine "$installer" /S
check "and replaces the installed files" licence_as_shipped "$programs_folder"

# --- An uninstaller started from a folder that is not the installation: a copy of it elsewhere
copy="$drive_c/Kopie/Morvelant"
mkdir -p "$copy"
cp "$programs_folder"/* "$copy/"
check "an uninstaller in a folder not listed fails" \
    exits_with "$not_installed_here" uninstall_in_place "$copy" /S
check "and leaves that folder's files" installed_in "$copy"
check "and the installation listed" installed_in "$programs_folder"
check "with its Start-menu entry" test -f "$common_start_menu/Morvelant.lnk"
check "and its entry in the list" registered_in HKLM "$programs_folder"
box_shown_by uninstall_in_place "$copy"
check "interactively it says in German that Morvelant is not installed there" is "$box_text" \
    'Im Ordner „C:\Kopie\Morvelant“ ist Morvelant nicht installiert. Die Deinstallation ändert nichts.'
check "closed, it fails" is "$box_status" "$not_installed_here"
check "and leaves that folder's files" installed_in "$copy"
check "the installation's own uninstaller removes it all" \
    uninstalls_all HKLM "$programs_folder" "$common_start_menu"

# --- By hand, a folder that cannot be used is refused on the folder page; cancelled, nothing
start_by_hand '/D=Q:\Morvelant'
check "by hand, through the pages to the folder page" through_to_folder_page
check "and on from there" press_when_shown "$folder_page" Return
check "a box is shown" press_when_shown 'MSGBOX_OnInit L"Der Ordner' Return 2
check "the folder page says in German that the folder cannot be used" \
    is "$(traced_box_text <"$work/trace")" \
    'Der Ordner „Q:\Morvelant“ lässt sich nicht anlegen oder nicht beschreiben. Bitte wählen Sie einen anderen Ordner.'
check "Escape on the folder page" press_when_shown "$folder_page" Escape
check "asks whether to cancel, and Enter says yes" press_when_shown 'MSGBOX_OnInit L"Sind Sie sicher' Return 2
check "cancelled by the user, the installer fails" ends_with "$cancelled"
check "and installs nothing" nothing_left_of HKLM "$programs_folder" "$common_start_menu"

# --- The finish page's box, checked as it comes, starts the installed program
# started_program: a window titled Morvelant, of the installed program; sets window_id and
# program_pid (the program is Explorer's child, not the test's).
started_program() {
    window_id=$(xdotool search --onlyvisible --name '^Morvelant$' 2>/dev/null | head -n 1)
    [ -n "$window_id" ] || return 1
    program_pid=$(xprop -id "$window_id" _NET_WM_PID | sed -n 's/.* = //p')
    [ -n "$program_pid" ] && tr '\0' ' ' <"/proc/$program_pid/cmdline" | grep -qF 'Programs\Morvelant\morvelant.exe'
}
start_by_hand /CurrentUser
check "by hand, through the pages to the folder page" through_to_folder_page
check "and on from there" press_when_shown "$folder_page" Return
check "the finish page offers to start Morvelant" press_when_shown "$finish_page_box" Return
check "and the installer ends" ends_with 0
check "Enter there starts the installed program" eventually 60 started_program
close_started_program() { started_program && request_close && eventually 30 program_ended; }
check "which ends when asked to close" close_started_program
check "its uninstaller removes it all" uninstalls_all HKCU "$own_programs_folder" "$own_start_menu"
finish
