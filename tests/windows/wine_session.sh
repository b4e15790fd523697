#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A user's session in the installed Windows program under Wine, driven only from outside as a
# person drives it: key presses and mouse clicks on the X server, field texts read through the
# clipboard (Ctrl+A, Ctrl+C) and message boxes read with Ctrl+C, which copies a Qt message box's
# title and text. Once under each of the user locales de_DE and en_US at 96 and at 144 DPI.
# usage (under tests/lib/x_server.sh, with a window manager running and the program installed into
# $WINEPREFIX): wine_session.sh LOCALE_DIR LAYOUT_REPORT, where LOCALE_DIR holds de_DE.UTF-8 and
# en_US.UTF-8 and LAYOUT_REPORT is the Windows build's window_picture.exe, which prints where the
# window's controls lie
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/windows_build.sh"
locales=$1
layout_report=$2
installed="$WINEPREFIX/drive_c/Program Files/Morvelant"

# Wine's screen DPI, as the display settings of Windows set it; read by each program at its start.
dpi_key='HKCU\Control Panel\Desktop'
set_dpi() { wine reg add "$dpi_key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
trap 'wine reg delete "$dpi_key" /v LogPixels /f >/dev/null 2>&1 || true' EXIT

# A person's press of Return gives one key press. The X server repeats a key that xdotool holds
# down, as it does a real one, and under load the hold below that closes a box lasts long enough
# for repeats, which close the next box unseen; so this server repeats no key.
/usr/bin/python3 -c 'from Xlib import X, display
server = display.Display()
server.change_keyboard_control(auto_repeat_mode=X.AutoRepeatModeOff)
server.sync()'

# --- Where things are: the window's size and its controls' places in the client area, as the
# program's own layout makes them at Wine's DPI (read_layout, run under the DPI just set). The
# clicks below go where the layout says a control is; the size is held to the one stated in
# twips, and the places to theirs by tst_layout, which runs under Wine too (at 96 DPI).
# is_about A B: the two whole numbers differ by at most 1, as pixels rounded on their own may.
is_about() { (($1 - $2 <= 1 && $2 - $1 <= 1)); }
# is_about_size WIDTH HEIGHT: the client area that read_layout read is about that size.
is_about_size() { is_about "$client_width" "$1" && is_about "$client_height" "$2"; }

# place_in: the upper-left corner "X,Y" on the screen in xwininfo's report on standard input.
place_in() { sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd,; }

# Wine draws a tool window's frame itself, inside the X window: a border on each side and the
# caption above the client area. Its size follows from the X window's size and the client area's:
# the border is the same on the left, right and bottom. Sets client_left and client_top (the
# client area's upper-left corner in the X window); fails unless the window holds the client area
# so.
find_client_area() {
    local geometry place width height border caption
    geometry=$(xwininfo -id "$window_id")
    place=$(place_in <<<"$geometry")
    width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
    height=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
    border=$(((width - client_width) / 2))
    caption=$((height - client_height - 2 * border))
    echo "     X window ${width}x${height} at $place, client area ${client_width}x${client_height}:" \
        "border $border, caption $caption"
    client_left=$border client_top=$((border + caption))
    [ $((width - client_width)) -eq $((2 * border)) ] && [ "$border" -ge 0 ] && [ "$border" -le 10 ] &&
        [ "$caption" -gt 0 ] && [ "$caption" -le 60 ]
}

# window_point NAME: where the centre of that control is in the X window, "X Y". The pointer is
# put there relative to the window as it lies at that moment, so that a window placed anew since
# the start is still met.
window_point() {
    local x y
    read -r x y < <(centre "$1")
    [ -n "$y" ] || { echo "no control named $1 in the layout" >&2; return 1; }
    echo "$((client_left + x)) $((client_top + y))"
}

# click NAME: a left click on the centre of that control.
click() {
    # shellcheck disable=SC2046 # the point's two numbers
    xdotool mousemove --window "$window_id" --sync $(window_point "$1") click 1
}

# pointer_report: which X window is under the pointer, where the program's lies, and whether
# another client holds the pointer (which would take every click), for a failed step's log.
pointer_report() {
    echo "     pointer: $(xdotool getmouselocation 2>/dev/null); the program's window $window_id at" \
        "$(xwininfo -id "$window_id" 2>/dev/null | place_in); the pointer $(pointer_grab)"
}
pointer_grab() {
    /usr/bin/python3 -c 'from Xlib import X, display
server = display.Display()
status = server.screen().root.grab_pointer(False, 0, X.GrabModeAsync, X.GrabModeAsync, X.NONE,
                                           X.NONE, X.CurrentTime)
server.ungrab_pointer(X.CurrentTime)
server.sync()
print({0: "is free", 1: "is held by another client", 4: "is frozen by another client"}.get(
    status, f"cannot be held ({status})"))'
}

# --- The window and its message boxes
window_gone() {
    local state
    state=$(xwininfo -id "$1" 2>/dev/null) || return 0
    ! grep -q IsViewable <<<"$state"
}

# --- The clipboard. A marker of our own first, so that a copy that never happens is noticed.
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r'; }
clipboard_is_marker() { [ "$(clipboard)" = "$marker" ]; }
clipboard_changed() { ! clipboard_is_marker; }
# copy_with KEY...: presses the keys and prints what they copied. Under load, Wine once let
# Ctrl+A, Ctrl+C in a field copy nothing, with the window active and no box open; the same keys
# copy the same again, so they are pressed again where nothing was copied within 5 s, three times
# at most.
copy_with() {
    local _
    marker="nothing copied $RANDOM"
    # xclip keeps the selection from the background until another program takes it.
    printf '%s' "$marker" | xclip -selection clipboard -i >/dev/null 2>&1
    eventually 10 clipboard_is_marker || return 1
    for _ in 1 2 3; do
        keys "$@"
        if eventually 5 clipboard_changed; then
            clipboard
            return
        fi
        echo "     $* copied nothing within 5 s" >&2
    done
    return 1
}

# read_box: waits for a message box, copies it with Ctrl+C and closes it with Return. Sets
# box_title and box_text from the copy: title, text and buttons between dashed lines.
read_box() {
    box_title='' box_text=
    eventually 10 box_open || { echo "     no message box"; return 1; }
    local box=$box_id copied
    eventually 20 has_keyboard "$box" || { echo "     the box did not get the keyboard"; return 1; }
    copied=$(copy_with ctrl+c) || { echo "     Ctrl+C copied nothing"; return 1; }
    box_title=$(awk '/^-+$/ { n++; next } n == 1' <<<"$copied")
    box_text=$(awk '/^-+$/ { n++; next } n == 2' <<<"$copied")
    # Released once the box has gone and the keyboard is back, as a person's key is: xdotool's
    # own tap releases it within a millisecond, at the closing box's X window, where Wine drops
    # the release; Wine then takes Return for held down, and the window ignores the next press as
    # a repeat.
    xdotool keydown Return
    eventually 20 window_gone "$box" || { xdotool keyup Return; echo "     Return did not close the box"; return 1; }
    eventually 10 keyboard_back
    xdotool keyup Return
}

# keyboard_back: the window or the next message box has the keyboard.
keyboard_back() { ours_active || { box_open && has_keyboard "$box_id"; }; }

# close_stray_boxes: reads and closes the boxes that a failed step left open, so that the next
# steps start from the window again.
close_stray_boxes() {
    local _
    for _ in 1 2 3; do
        box_open || return 0
        read_box || return 0
        echo "     a message box was open: '$box_text'"
    done
}

# window_back: the window has the keyboard again, with no box left.
window_back() {
    eventually 10 ours_active || { echo "     the window has not got the keyboard back"; return 1; }
    ! box_open || { close_stray_boxes; return 1; }
}
titled_as_program() { [ "$box_title" = Morvelant ] || { echo "     a box titled '$box_title'"; return 1; }; }

# messages_are TEXT...: exactly these message boxes, in this order, each titled Morvelant; then
# the window has the keyboard again, with no box left.
messages_are() {
    local expected seen=() outcome=0
    for expected in "$@"; do
        read_box || { outcome=1; break; }
        seen+=("$box_text")
        titled_as_program || outcome=1
        [ "$box_text" = "$expected" ] || { echo "     expected '$expected', seen '$box_text'"; outcome=1; }
    done
    [ "${#seen[@]}" -eq "$#" ] || echo "     ${#seen[@]} of $# boxes seen"
    window_back || outcome=1
    return "$outcome"
}

# help_box_with LINE: one message box titled Morvelant, with LINE among its lines; then the window
# has the keyboard again, with no box left. The help texts themselves are checked whole where
# they are made (tst_help_boxes, which runs under Wine too): a box is told by one line of it.
help_box_with() {
    local outcome=0
    if read_box; then
        titled_as_program || outcome=1
        grep -qxF -- "$1" <<<"$box_text" || { echo "     no line '$1' in '$box_text'"; outcome=1; }
    else
        outcome=1
    fi
    window_back || outcome=1
    return "$outcome"
}

# field_is NAME TEXT: a click into the field, and its whole text copied, is TEXT.
field_is() {
    local text
    click "$1"
    text=$(copy_with ctrl+a ctrl+c) || {
        echo "     nothing copied from $1"
        pointer_report
        close_stray_boxes
        return 1
    }
    if box_open; then
        close_stray_boxes
        return 1
    fi
    [ "$text" = "$2" ] || { echo "     $1 holds '$text', expected '$2'"; return 1; }
}

# press_and_slide_off NAME: the mouse button pressed on the control and released twice its width
# to the left of it.
press_and_slide_off() {
    local width
    width=$(control "$1" | cut -d' ' -f3)
    # shellcheck disable=SC2046 # the point's two numbers
    xdotool mousemove --window "$window_id" --sync $(window_point "$1") \
        mousedown 1 mousemove_relative --sync -- -$((2 * width)) 0 mouseup 1
}

# keys KEY...: the keys pressed one after another at a typist's pace rather than xdotool's 12 ms;
# at that pace, under load, a chain of keys once ended without the second box it should give.
keys() { xdotool key --delay 60 "$@"; }

# type_into NAME TEXT: a click into the field, all of its text selected and the keys of TEXT typed
# over it; an empty TEXT deletes it.
type_into() {
    click "$1"
    xdotool key ctrl+a
    if [ -n "$2" ]; then xdotool type --delay 30 "$2"; else xdotool key BackSpace; fi
}

kein() { echo "Kein Wert bei '$1'"; }
ungueltig() { echo "Ungültiger Wert bei '$1'"; }
zu_hoch() { echo "Zu hoher Wert bei '$1'"; }
zu_niedrig() { echo "Zu niedriger Wert bei '$1'"; }
mass="Gewicht des Geschoßes" energy=Joules speed="Meter pro Sekunde"

# The first line of the formulas' box, and the Info box's line that names the installed folder.
formulas_heading="Die Formeln für die Berechnung:"
installed_folder='C:\Program Files\Morvelant'

# session LOCALE DPI ENDING: one session; ENDING is "Beenden" (Enter on it) or "Alt+F4".
session() {
    local locale=$1 ending=$3 started=$SECONDS
    dpi=$2
    # The user's way of writing 1000,5 g, with its grouping, with letters typed in between;
    # the results as the locale writes them.
    local typed_mass grouped_mass mark
    case $locale in
    de_DE) typed_mass=1.0a00,5x grouped_mass=1.000,5 mark=, ;;
    en_US) typed_mass=1,0a00.5x grouped_mass=1,000.5 mark=. ;;
    esac
    echo "== $locale at $dpi DPI"
    set_dpi "$dpi"
    read_layout wine "$layout_report" --controls || { echo "FAIL the layout's report at $dpi DPI"; failures=$((failures + 1)); return; }
    # The client area is 6645 x 2760 twips, 1440 to an inch: 443 x 184 pixels at 96 DPI, and
    # 664.5 x 276 at 144 DPI, which may round either way.
    case $dpi in
    96) laid_out_width=443 laid_out_height=184 ;;
    144) laid_out_width=665 laid_out_height=276 ;;
    esac
    check "the layout makes the client area ${laid_out_width}x${laid_out_height} at $dpi DPI" \
        is_about_size "$laid_out_width" "$laid_out_height"
    start_windows_program "$installed" LOCPATH="$locales" LANG="$locale.UTF-8" LC_ALL="$locale.UTF-8" || { failures=$((failures + 1)); return; }
    check "the window paints its controls" eventually 30 window_painted
    check "the client area, ${client_width}x${client_height} at $dpi DPI, inside Wine's frame" find_client_area

    # The keyboard alone, from the start: the focus on Morvelant, the window active by itself.
    # Without the keyboard every step below would fail only after its deadlines.
    if ! eventually 30 ours_active; then
        echo "FAIL the window is active after start: no key reaches it, the rest of this run is left out"
        failures=$((failures + 1))
        kill "$program_pid"
        wait "$program_pid" || true
        return
    fi
    echo "ok   the window is active after start"
    # What this session holds is the Windows build as installed, driven from outside: Enter at
    # the start reaches Morvelant, and its message boxes, windows of their own under Wine, come
    # one after another and each closes with Return. Which messages a click gives, and in what
    # order, is the window's own rule, held in process by tst_compute_command; here the messages
    # tell which boxes came.
    keys Return
    check "Enter on Morvelant: both empty fields reported, mass first" \
        messages_are "$(kein "$mass")" "$(kein "$speed")"
    keys Tab Tab Return
    check "Tab, Tab, Enter: Formeln shows the formulas" help_box_with "$formulas_heading"
    keys Tab space
    check "Tab, Space: Info names the install folder" help_box_with "$installed_folder"
    # Tab reaches the selected option, Space keeps it, Down selects speed; then the fields in
    # order: mass, energy, the locked speed; then Morvelant.
    keys Tab space Down Tab 0 Tab 1 comma 2 comma 3 Tab 9 Tab Return
    check "Down selects speed: mass too low, energy unreadable, in field order" \
        messages_are "$(zu_niedrig "$mass")" "$(ungueltig "$energy")"

    # With the mouse: typed letters dropped, each quantity computed.
    click Joules_Check
    type_into Gewicht "$typed_mass"
    check "letters typed into the mass are dropped: $grouped_mass" field_is Gewicht "$grouped_mass"
    type_into msek 2y
    click morvelant
    check "energy computed: 2${mark}001 J" field_is Joules "2${mark}001"
    xdotool type 7
    check "the locked field refuses typed digits" field_is Joules "2${mark}001"
    click Gewicht_check
    click morvelant
    check "mass computed: 1000${mark}5 g, without grouping" field_is Gewicht "1000${mark}5"
    # Pressed and slid off, the speed option has the focus but is not selected; Space selects it.
    press_and_slide_off Msek_check
    keys space
    type_into Joules "8${mark}004"
    click morvelant
    check "Space selects the focused option; speed computed: 4 m/s" field_is msek 4
    click Gewicht_check
    # 2000000: twice the upper limit of 1000000.
    type_into Joules 2000000
    type_into msek ""
    click morvelant
    check "energy too high, speed empty, in field order" \
        messages_are "$(zu_hoch "$energy")" "$(kein "$speed")"

    # The keyboard alone after a box clicked open: from Info, Tab reaches the fields and then the
    # selected mass option, at its own place; Down, Down, Up select energy; Tab goes on through the
    # fields to Morvelant, and Enter computes the energy.
    type_into msek 3
    click info
    check "Info by a click" help_box_with "$installed_folder"
    keys Tab Tab Tab Tab Down Down Up Tab Tab Tab Tab Return
    check "the arrow keys select energy; computed by Enter: 4${mark}50225 J" \
        field_is Joules "4${mark}50225"
    click morvelant # the focus back from the field read; computes the same energy again

    case $ending in
    Beenden)
        keys Tab Return
        check "Tab from Morvelant, Enter on Beenden: the program ends with status 0" ends_by_itself 30
        ;;
    Alt+F4)
        keys alt+F4
        check "Alt+F4 ends the program with status 0" ends_by_itself 30
        ;;
    esac
    echo "     session took $((SECONDS - started)) s"
}

window_manager_runs || start_window_manager
session de_DE 96 Beenden
session en_US 96 Alt+F4
session de_DE 144 Alt+F4
session en_US 144 Beenden
finish
