#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own, Xvfb with a 1024x768 screen of 24 bits, and ends the
# server after it; exits with the command's status. Xvfb itself takes the first free display
# number (-displayfd), locking it as it takes it, so that tests started side by side, by one
# ctest or by several, need no display numbers of their own. The server does not reset when its
# last client leaves: during a reset it refuses new clients, and a test's short-lived clients
# (xprop, xdotool) left it alone often enough for the program or the window manager, starting just
# then, to be refused ("could not connect to display"), in about 3 of 100 connections beside a
# polling client.
# usage: x_server.sh COMMAND [ARGUMENT...]
set -euo pipefail
folder=$(mktemp -d)
server=
# shellcheck disable=SC2317 # run by the trap below
end_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$folder"
}
trap end_server EXIT
mkfifo "$folder/display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" 2>"$folder/server.log" &
server=$!
# Xvfb writes the number once it takes connections; it closes the pipe unwritten where it fails.
if ! read -r -t 60 number <"$folder/display" || [ -z "$number" ]; then
    echo "x_server.sh: Xvfb did not start:" >&2
    cat "$folder/server.log" >&2
    exit 1
fi
status=0
DISPLAY=:$number "$@" || status=$?
if [ "$status" -ne 0 ]; then
    kill -0 "$server" 2>/dev/null || echo "x_server.sh: Xvfb on :$number ended during the command" >&2
    if [ -s "$folder/server.log" ]; then
        echo "x_server.sh: Xvfb on :$number said:" >&2
        cat "$folder/server.log" >&2
    fi
fi
exit "$status"
