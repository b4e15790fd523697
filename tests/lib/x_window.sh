# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive the real program on an X server (they run under x_server.sh), the
# Linux program and the Windows one under Wine alike: starting the program and finding its window
# and its message boxes by the program's process, where its controls lie, which window has the
# keyboard, a window manager, and ending the program as a user or a window manager would.
# Sets and reads program_pid, the program's process, and window_id, its window.
#
# Every search for a window is made again until a deadline: xdotool walks all the windows on the
# X server, and one that vanishes during the walk, as Wine's short-lived windows do at start, ends
# xdotool with an X error (BadWindow); that costs a retry, never the test. No `search --sync`.

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# program_windows [XDOTOOL SEARCH OPTION...]: the program's visible windows, one id a line, such as
# those of them titled Morvelant (--name '^Morvelant$'); fails where no walk of the windows came
# through within 10 s.
program_windows() {
    local deadline=$((SECONDS + 10)) found
    while :; do
        # A walk that came through prints ids alone, or nothing; one that an X error ended, its
        # message.
        found=$(xdotool search --all --onlyvisible --pid "$program_pid" "$@" 2>&1) || true
        grep -qv '^[0-9]*$' <<<"$found" || break
        [ "$SECONDS" -lt "$deadline" ] || { echo "     no window search came through: $found" >&2; return 1; }
        sleep 0.1
    done
    [ -z "$found" ] || echo "$found"
}
titled_morvelant() { program_windows --name '^Morvelant$'; }

# window_shown: the program shows a window titled Morvelant; sets window_id to the first such.
window_shown() {
    window_id=$(titled_morvelant | head -n 1)
    [ -n "$window_id" ]
}

# wait_for_window SECONDS: waits that long at most for the program's window; sets window_id, else
# ends the program and fails.
wait_for_window() {
    eventually "$1" window_shown && return 0
    echo "FAIL no window titled Morvelant appeared"
    kill "$program_pid" 2>/dev/null || true
    return 1
}

# start_program PROGRAM: starts it on the X server; sets program_pid and window_id.
start_program() {
    QT_QPA_PLATFORM=xcb "$1" &
    program_pid=$!
    wait_for_window 15
}

# box_open: the program shows a message box, its other visible window titled Morvelant; sets box_id.
box_open() {
    box_id=$(titled_morvelant | grep -vx "$window_id" | head -n 1)
    [ -n "$box_id" ]
}
# no_box: a search came through and found no window of the program titled Morvelant but its own.
no_box() {
    local windows
    windows=$(titled_morvelant) || return 1
    ! grep -qvx -e "$window_id" -e '' <<<"$windows"
}

# has_keyboard ID: the window manager calls that window active, and it has the X input focus. The
# window manager may tell first: under Wine, keys pressed between the two reach nobody.
has_keyboard() {
    local active
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')
    [ -n "$active" ] && [ $((active)) -eq "$1" ] && [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]
}
ours_active() { has_keyboard "$window_id"; }

# window_painted: whether the window shows its controls; until it is painted, it is one colour.
window_painted() {
    local colours
    colours=$(import -window "$window_id" png:- 2>/dev/null | identify -format '%k' - 2>/dev/null)
    [ "${colours:-0}" -gt 1 ]
}

# read_layout COMMAND...: where the program's own layout puts the window's controls where the
# command runs (the build's window_picture --controls): NAME LEFT TOP WIDTH HEIGHT a line, in the
# client area; sets controls, client_width and client_height.
read_layout() {
    controls=$("$@" | tr -d '\r')
    read -r _ _ _ client_width client_height < <(grep '^Morvelant_Form ' <<<"$controls")
    [ -n "$client_width" ] && [ -n "$client_height" ]
}
# control NAME: that control's "LEFT TOP WIDTH HEIGHT" in the client area.
control() { awk -v name="$1" '$1 == name { print $2, $3, $4, $5 }' <<<"$controls"; }
# centre NAME: the middle of that control, "X Y" in the client area.
centre() { awk -v name="$1" '$1 == name { print int($2 + $4 / 2), int($3 + $5 / 2) }' <<<"$controls"; }

# click_in_window X Y: a left click at this point of the client area.
click_in_window() {
    xdotool mousemove --window "$window_id" "$1" "$2" click 1
}

# Asks the window to close, as a window manager does for its close box: WM_DELETE_WINDOW. Returns
# once the X server has taken the request: sent and only flushed by a client that then ended at
# once, it never reached the program under Wine in 6 of 120 starts at a load of 10 on two cores,
# and in none of 90 so.
request_close() {
    /usr/bin/python3 - "$window_id" <<'PYTHON'
import sys
from Xlib import X, display, protocol

connection = display.Display()
window = connection.create_resource_object("window", int(sys.argv[1]))
message = protocol.event.ClientMessage(
    window=window, client_type=connection.intern_atom("WM_PROTOCOLS"),
    data=(32, [connection.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
connection.sync()
PYTHON
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# ends_by_itself SECONDS: whether the program ended within that time with status 0; else ends it,
# saying on X whether its window was still shown (the request went unanswered) or gone (the
# program was still ending: a sanitizer build checks its memory for leaks as it ends).
ends_by_itself() {
    local status=0
    if ! eventually "$1" program_ended; then
        if [ -z "${DISPLAY-}" ]; then
            echo "     still running after $1 s"
        elif [ -n "$(titled_morvelant)" ]; then
            echo "     still running after $1 s, its window still shown"
        else
            echo "     still running after $1 s, its window gone"
        fi
        kill "$program_pid"
        wait "$program_pid" || true
        return 1
    fi
    wait "$program_pid" || status=$?
    echo "     ended with status $status"
    return "$status"
}

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_window_manager: starts openbox on the X server and waits until it manages windows; sets
# window_manager_pid.
start_window_manager() {
    local log
    log=$(mktemp)
    openbox --sm-disable >"$log" 2>&1 &
    # shellcheck disable=SC2034 # for the tests that source this file
    window_manager_pid=$!
    if ! eventually 30 window_manager_runs; then
        echo "FAIL openbox did not start; it said:"
        cat "$log"
        exit 1
    fi
}
