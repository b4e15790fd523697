# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive the real program on an X server (they run under xvfb-run):
# starting the program, finding its window and ending it as a user or a window manager would.

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# start_program PROGRAM: starts it on the X server; sets program_pid and window_id.
start_program() {
    QT_QPA_PLATFORM=xcb "$1" &
    program_pid=$!
    window_id=$(timeout 15 xdotool search --sync --all --onlyvisible --pid "$program_pid" --name '^Morvelant$' | head -n 1 || true)
    if [ -z "$window_id" ]; then
        echo "FAIL no window titled Morvelant appeared"
        kill "$program_pid" 2>/dev/null || true
        exit 1
    fi
}

# click_in_window X Y: a left click at this point of the client area.
click_in_window() {
    xdotool mousemove --window "$window_id" "$1" "$2" click 1
}

# The other visible window of the program, titled Morvelant as well: its message box.
message_box_id() {
    xdotool search --all --onlyvisible --pid "$program_pid" --name '^Morvelant$' |
        grep -vx "$window_id" | head -n 1
}

wait_for_message_box() {
    for _ in $(seq 50); do
        [ -n "$(message_box_id)" ] && return 0
        sleep 0.1
    done
    return 1
}

message_box_gone() { [ -z "$(message_box_id)" ]; }

# window_painted: whether the window shows its controls; until Qt paints it, it is one colour.
window_painted() {
    local colours
    colours=$(import -window "$window_id" png:- 2>/dev/null | identify -format '%k' - 2>/dev/null)
    [ "${colours:-0}" -gt 1 ]
}

# Asks the window to close, as a window manager does for its close box: WM_DELETE_WINDOW.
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
connection.flush()
PYTHON
}

# ends_by_itself SECONDS: whether the program ended within that time with status 0.
ends_by_itself() {
    local status=0
    for _ in $(seq $(($1 * 10))); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            wait "$program_pid" || status=$?
            echo "     ended with status $status"
            return "$status"
        fi
        sleep 0.1
    done
    echo "     still running after $1 s"
    kill "$program_pid"
    wait "$program_pid" || true
    return 1
}

# start_window_manager: starts openbox on the X server and waits until it manages windows; sets
# window_manager_pid.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    window_manager_pid=$!
    window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    eventually 30 window_manager_runs || { echo "FAIL openbox did not start"; exit 1; }
}

# has_keyboard ID: the window manager calls that window active, and Wine has given it the X input
# focus. The window manager tells first: keys pressed between the two reach nobody.
has_keyboard() {
    local active
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')
    [ -n "$active" ] && [ $((active)) -eq "$1" ] && [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]
}
