# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests: named checks, each reported, and the outcome of them all.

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
