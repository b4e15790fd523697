#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real window manager, openbox, which gives a tool window the focus
# only when the window asks for it: after start and after every message box the window is active
# and the keyboard focus is where the user left it. Reads the focus through the accessibility bus.
# usage (under tests/lib/x_server.sh and dbus-run-session): window_manager.sh PROGRAM
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/accessibility.sh"
program=$1

mass="Gewicht des Geschoßes (g)"

start_window_manager
trap 'kill "$window_manager_pid" 2>/dev/null || true' EXIT
start_accessibility_bus

start_program "$program"
check "after start the window is active" eventually 30 ours_active
check "after start the focus is on Morvelant" eventually 30 focus_is "push button:Morvelant"

click_on "text:$mass"
xdotool type --delay 50 12
check "typed keys reach the field clicked into" eventually 20 text_is "$mass" 12

# A help box, then a compute box (no speed typed): each closed with Return gives the focus back
# to the button that opened it, and Tab goes on from there.
for opened in "Info:radio button:Joules" "Morvelant:push button:Beenden"; do
    IFS=: read -r button next_role next_name <<<"$opened"
    click_on "push button:$button"
    check "$button opens a message box" eventually 20 box_open
    check "the box of $button takes the focus" eventually 20 focus_is "push button:OK"
    xdotool key Return
    check "Return closes the box of $button" eventually 20 no_box
    check "after the box of $button the window is active" eventually 20 ours_active
    check "after the box of $button the focus is on $button" eventually 20 focus_is "push button:$button"
    xdotool key Tab
    check "Tab then moves on to $next_name" eventually 20 focus_is "$next_role:$next_name"
done

click_on "push button:Beenden"
check "Beenden ends the program with status 0" ends_by_itself 20
finish
