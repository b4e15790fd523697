#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader on Windows is given: the Windows program under Wine, with a stand-in for
# Windows' UIAutomationCore.dll (ui_automation_core.cpp), whose log shows the tree of UI
# Automation elements that Qt's providers expose and every event that Qt and the program raise.
# Wine's own UI Automation core is too incomplete to act as a client. Checks the names, the
# locked field, the focus events on Tab and the result's notification after a compute, driven
# from outside by keys on the X server as a person drives it.
# usage (under tests/lib/x_server.sh): ui_automation.sh BUILD_WINDOWS_DIR VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/locales.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/windows_build.sh"
use_windows_build "$1" "$2"
use_own_wine_prefix

# Qt loads UIAutomationCore.dll from the system folder only: the stand-in goes there, over Wine's
# own, and Wine is told to load the file there rather than its built-in one.
cp "$build/tests/windows/uiautomationcore.dll" "$drive_c/windows/system32/uiautomationcore.dll"
export WINEDLLOVERRIDES="mscoree,mshtml=;uiautomationcore=n"
log=$work/ui_automation.log
: >"$log"
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; echo "     the stand-in logged:"; sed "s/^/       /" "$log"; rm -rf "$work"' EXIT

make_locales "$work/locale" de_DE
start_window_manager
start_windows_program "$build" LOCPATH="$work/locale" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
    UIA_STAND_IN_LOG="$(windows_path "$log")"
check "the window has the keyboard" eventually 30 ours_active

# ask_tree: a client asks the window for its element; the stand-in then logs the tree.
ask_tree() { wine "$build/tests/windows/ui_automation_client.exe"; }
# tree: the elements of the tree logged last, one a line, indented two spaces a level.
tree() {
    awk '/^tree begin$/ { walk = ""; inside = 1; next }
         /^tree end$/ { last = walk; inside = 0; next }
         inside { walk = walk $0 "\n" }
         END { printf "%s", last }' "$log"
}
# element TYPE NAME: the line of the element of that type and name in the tree logged last,
# without its indentation.
element() {
    tree | sed 's/^ *//' | awk -v start="$1 \"$2\"" \
        'index($0, start) == 1 && (length($0) == length(start) || substr($0, length(start) + 1, 1) == " ")'
}
has() { [ -n "$(element "$1" "$2")" ]; }
# tells TYPE NAME WORD...: that element's line has these words after its name (readonly,
# value="…", focused, description="…").
tells() {
    local line word
    line=$(element "$1" "$2")
    [ -n "$line" ] || { echo "     no $1 \"$2\" in the tree"; return 1; }
    for word in "${@:3}"; do
        [[ " ${line#"$1 \"$2\""} " == *" $word "* ]] || { echo "     $line: no $word"; return 1; }
    done
}
lacks() { [[ " $(element "$1" "$2") " != *" $3 "* ]]; }
# unnamed_groups: the groups without a name, each with the line after it.
unnamed_groups() { tree | grep -A1 -E '^ *Group ""' || true; }
no_unnamed_group() {
    local found
    found=$(unnamed_groups)
    [ -z "$found" ] || { echo "     unnamed groups:"; echo "$found"; return 1; }
}
# A notice left in the tree would be read again, with its old text, by whoever explores it.
no_result_notice() { ! tree | grep -qE '"(Gewicht des Geschoßes \(g\)|Joules|Meter pro Sekunde): '; }

lines() { wc -l <"$log"; }
since() { tail -n +"$(($1 + 1))" "$log"; }
# focus_moved_to LINE TYPE NAME: a focus event on that element logged after that line.
focus_moved_to() { since "$1" | grep -qxF "event AutomationFocusChanged $2 \"$3\""; }
# press KEY TYPE NAME: presses the key and waits for the focus event on that element.
press() {
    local mark
    mark=$(lines)
    xdotool key "$1"
    eventually 20 focus_moved_to "$mark" "$2" "$3" && return 0
    echo "     events after $1: $(since "$mark" | grep '^event' | tr '\n' '|')"
    return 1
}
# value_is NAME TEXT: the field of that name reads TEXT in a tree asked for now.
value_is() { ask_tree && tells Edit "$1" "value=\"$2\""; }

mass="Gewicht des Geschoßes (g)" energy=Joules speed="Meter pro Sekunde"
hint="Wert ( es kann ein . oder ein , verwendet werden )"

check "a client that asks gets the window's tree" ask_tree
check "the window named Morvelant" has Window Morvelant
check "the focus starts on Morvelant" tells Button Morvelant focused
for field in "$mass" "$energy" "$speed"; do
    check "the field named '$field', with the column's hint" tells Edit "$field" "description=\"$hint\""
    check "the option named '$field'" has RadioButton "$field"
done
check "the options' group named by its question" has Group "Was soll berechnet werden ?"
for button in Morvelant Beenden Formeln Info; do
    check "the button $button" has Button "$button"
done
check "the locked energy field read-only" tells Edit "$energy" readonly
check "the open mass field not read-only" lacks Edit "$mass" readonly
check "no unnamed group" no_unnamed_group
check "no result notice in the tree" no_result_notice

check "Tab: a focus event on Beenden" press Tab Button Beenden
check "Tab: on Formeln" press Tab Button Formeln
check "Tab: on Info" press Tab Button Info
check "Tab: on the selected option" press Tab RadioButton "$energy"
check "Tab: on the mass field" press Tab Edit "$mass"
xdotool key 1 0
check "the mass typed reads back: 10" eventually 30 value_is "$mass" 10
check "Tab: on the locked energy field" press Tab Edit "$energy"
check "Tab: on the speed field" press Tab Edit "$speed"
xdotool key 1 0 0
check "the speed typed reads back: 100" eventually 30 value_is "$speed" 100
check "Tab: on Morvelant" press Tab Button Morvelant

# notifications_since LINE: the notifications logged after that line.
notifications_since() { since "$1" | grep '^notification' || true; }
notified() { [ -n "$(notifications_since "$1")" ]; }
one_notification_of_result() {
    local seen
    seen=$(notifications_since "$1")
    [ "$seen" = "notification ActionCompleted ImportantMostRecent \"Joules: 50\" on Host \"Morvelant\"" ] ||
        { echo "     notifications: $(tr '\n' '|' <<<"$seen")"; return 1; }
}
mark=$(lines)
xdotool key Return
check "Enter on Morvelant: a notification is raised" eventually 20 notified "$mark"
# The window answers the client only after the compute has ended, so every notification that the
# compute raised is logged before the tree.
check "the result's value reads back: 50" eventually 30 value_is "$energy" 50
check "exactly one notification after the compute, with the result's text, on the window" \
    one_notification_of_result "$mark"
check "still no result notice in the tree" no_result_notice
check "the focus stays on Morvelant" tells Button Morvelant focused

echo "     took $SECONDS s"
finish
