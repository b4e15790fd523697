#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on Wayland, under weston's headless compositor with its own socket and
# runtime folder: the window appears, a computation driven through the accessibility bus writes
# its result, and Beenden ends the program with status 0.
# usage (under dbus-run-session): wayland.sh PROGRAM
# PROGRAM_PRELOAD, where set: libraries preloaded into the program, which so stay loaded until it
# has ended.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_window.sh" # ends_by_itself
source "$(dirname "${BASH_SOURCE[0]}")/../lib/accessibility.sh"
program=$1

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
socket=morvelant-test-$$
unset DISPLAY # no way back to an X server
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
    >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
compositor_ready() { [ -S "$XDG_RUNTIME_DIR/$socket" ]; }
if ! eventually 30 compositor_ready; then
    echo "FAIL weston did not start"
    cat "$XDG_RUNTIME_DIR/weston.log"
    exit 1
fi
# The accessibility bus's socket lies in the runtime folder its launcher has from the session bus,
# named after DISPLAY: with neither, it is ~/.cache/at-spi/bus, which a second run of this test at
# the same time takes over, and each program that looks for the bus after that finds the other's.
dbus-update-activation-environment XDG_RUNTIME_DIR
start_accessibility_bus

# The program's side of the Wayland protocol shows the window being made and configured.
protocol_log=$XDG_RUNTIME_DIR/protocol.log
LD_PRELOAD=${PROGRAM_PRELOAD-} WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$program" 2>"$protocol_log" &
program_pid=$!
window_on_bus() { accessible window 2>/dev/null; }
logged() { grep -qE "$1" "$protocol_log"; }
check "the window appears on the accessibility bus" eventually 30 window_on_bus
check "the window is a top-level surface titled Morvelant" logged 'xdg_toplevel@[0-9]+\.set_title\("Morvelant"\)'
check "the compositor configures the window" logged 'xdg_toplevel@[0-9]+\.configure\('
accessible set-text "Gewicht des Geschoßes (g)" 10
accessible set-text "Meter pro Sekunde" 100
accessible press Morvelant
check "10 g at 100 m/s give 50 J" eventually 20 text_is Joules 50
accessible press Beenden
check "Beenden ends the program with status 0" ends_by_itself 20
[ "$failures" -eq 0 ] || grep -v '^\[' "$protocol_log" || true # what the program said besides
finish
