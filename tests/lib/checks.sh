# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every shell test (x_window.sh sources it too): named checks, each reported, and the
# outcome of them all; `is` to compare two texts; `eventually` for every wait, which is a wait on a
# condition with a deadline, never a bare sleep: a loaded machine may take a while to show it.

failures=0

# check WHAT COMMAND...: runs the command and reports, under WHAT, its outcome.
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what"
        failures=$((failures + 1))
    fi
}

# is ACTUAL EXPECTED: whether the two texts are the same.
is() { [ "$1" = "$2" ]; }

# Ends the script with the checks' outcome.
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed"
}

# eventually SECONDS COMMAND...: whether the command succeeds within that time, tried again and
# again; for what a loaded machine may take a while to show.
eventually() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}
