#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X window: its size, what the window system is told about the
# window, and the two ways of ending the program. Saves a screenshot of the window.
# usage (under tests/lib/x_server.sh): real_window.sh PROGRAM SCREENSHOT.png
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_window.sh"
program=$1
screenshot=$2

# The window's size and where the buttons clicked below lie, from the layout in twips: this X
# server sets no Xft.dpi, so Qt takes 96 DPI, at which 15 twips make a pixel. The client area,
# 6645 x 2760, is 443 x 184; Info (120, 2160, 495 x 495) has its middle at 24, 160, and Beenden
# (5040, 2160, 1335 x 495) at 380, 160.
client_width=443 client_height=184
info_x=24 info_y=160
beenden_x=380 beenden_y=160

# Motif hints: which functions and decorations the window manager may offer.
motif_functions=1 motif_decorations=2
function_all=1 function_minimise=8 function_maximise=16 function_close=32
decoration_all=1 decoration_title=8 decoration_minimise=32 decoration_maximise=64

has_bits() { [ $(($1 & $2)) -eq "$2" ]; }
lacks_bits() { [ $(($1 & $2)) -eq 0 ]; }
contains() { grep -qE -- "$2" <<<"$1"; }
offers_close_only() {
    has_bits "$functions" $function_close &&
        lacks_bits "$functions" $((function_all | function_minimise | function_maximise))
}
has_title_without_boxes() {
    has_bits "$decorations" $decoration_title &&
        lacks_bits "$decorations" $((decoration_all | decoration_minimise | decoration_maximise))
}

start_program "$program"
check "the window paints its controls" eventually 15 window_painted
mkdir -p "$(dirname "$screenshot")"
import -window "$window_id" "$screenshot"
echo "screenshot: $screenshot"

geometry=$(xwininfo -id "$window_id")
properties=$(xprop -id "$window_id")
read -r flags functions decorations _ < <(xprop -id "$window_id" _MOTIF_WM_HINTS |
    sed -n 's/.* = //p' | tr -d ',')

check "client area is $client_width wide" contains "$geometry" "Width: $client_width\$"
check "client area is $client_height high" contains "$geometry" "Height: $client_height\$"
check "title is Morvelant" contains "$properties" '^_NET_WM_NAME\(UTF8_STRING\) = "Morvelant"$'
check "window type is a tool (utility) window" \
    contains "$properties" '^_NET_WM_WINDOW_TYPE\(ATOM\) = _NET_WM_WINDOW_TYPE_UTILITY'
check "no task-bar entry" contains "$properties" '^_NET_WM_STATE\(ATOM\) = .*_NET_WM_STATE_SKIP_TASKBAR'
check "size is fixed (minimum)" \
    contains "$properties" "program specified minimum size: $client_width by $client_height"
check "size is fixed (maximum)" \
    contains "$properties" "program specified maximum size: $client_width by $client_height"
check "Motif hints name functions and decorations" has_bits "$flags" $((motif_functions | motif_decorations))
check "functions: close, but no minimise and no maximise" offers_close_only
check "decorations: a title bar without minimise and maximise boxes" has_title_without_boxes
check "takes WM_DELETE_WINDOW" contains "$properties" '^WM_PROTOCOLS\(ATOM\): protocols .*WM_DELETE_WINDOW'
check "icon of 32 x 32" contains "$properties" 'Icon \(32 x 32\):'
check "icon of 16 x 16" contains "$properties" 'Icon \(16 x 16\):'

# Qt does not count the tool window as one that keeps the program open: closing the last
# other window, a message box, must not end the program all the same.
# info_opens_box: a click on Info opens the program's message box.
info_opens_box() { click_in_window "$info_x" "$info_y" && eventually 10 box_open; }
check "a click on Info opens a message box" info_opens_box
xdotool key Return
check "Return closes the message box" eventually 10 no_box
# Still running is not enough: a program on its way out runs for a while yet. One that keeps
# running answers the next click.
check "the program keeps running after the box has closed: Info opens the box again" info_opens_box
xdotool key Return
check "Return closes it again" eventually 10 no_box

click_in_window "$beenden_x" "$beenden_y"
check "a click on Beenden at ${beenden_x},${beenden_y} ends the program with status 0" ends_by_itself 20

start_program "$program"
# As a window manager's close box is clicked: on a window that shows itself. Sent as soon as the
# window is mapped, a close request was left unanswered in 2 of 150 starts under load, the window
# still shown and its close handler never run (looked at with gdb); sent once the window had
# painted its controls, in none of 150.
check "started again, the window paints its controls" eventually 15 window_painted
request_close
check "WM_DELETE_WINDOW ends the program with status 0" ends_by_itself 20

finish
