#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Listens to the real program with Debian's screen reader Orca, in German, under openbox: speech
# is off and Orca's debug log records what it would say. Tabs through the whole window, Shift+Tab
# first, moves the selection with the arrow keys and computes once; every field and option
# button must be named, the option buttons' group by its question, the locked field as
# read-only, each field with the column's hint, and the result must be spoken at once with its
# field's name.
# usage (under tests/lib/x_server.sh and dbus-run-session): screen_reader.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/locales.sh"
program=$1
artifacts=$2

work=$(mktemp -d)
started=()
stop_started() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started[@]}"; do
        timeout 10 tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null || true
    done
    mkdir -p "$artifacts"
    [ -f "$work/orca.log" ] && cp "$work/orca.log" "$artifacts/screen_reader_orca.log"
    rm -rf "$work"
}
trap stop_started EXIT

mkdir -m 700 "$work/runtime"
mkdir "$work/home"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
make_locales "$work/locale" de_DE
export LOCPATH=$work/locale LANG=de_DE.UTF-8 LANGUAGE=de
unset LC_ALL
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# How Orca is started below (a patch of its start-up) and how its debug log words what it would
# say fit Debian 12's Orca 43; another version may differ in either.
known_orca=43
orca_version=$(/usr/bin/orca --version 2>/dev/null || true)
if [ "${orca_version%%.*}" != "$known_orca" ]; then
    echo "FAIL this test drives Orca $known_orca (Debian 12), but Orca '${orca_version:-(none)}' is installed." \
        "See whether the patch of its start-up below and the reading of its debug log still fit," \
        "then set known_orca in $(basename "${BASH_SOURCE[0]}")."
    exit 1
fi
echo "     Orca $orca_version"

start_window_manager
started+=("$window_manager_pid")

# Orca writes its debug log through a buffer that it never flushes; line buffering lets the test
# read it while Orca runs. It also refuses to start beside another Orca of the same user, which
# on a shared machine may belong to someone else; this one sees only its own private session.
log=$work/orca.log
/usr/bin/python3 - "$log" "$work/orca-settings" >"$work/orca.out" 2>&1 <<'PYTHON' &
import builtins, runpy, sys

log, settings = sys.argv[1:3]
plain_open = builtins.open
builtins.open = lambda file, mode="r", *args, **kwargs: (
    plain_open(file, mode, buffering=1) if file == log else plain_open(file, mode, *args, **kwargs))
sys.argv = ["orca", "--disable", "speech", "--disable", "braille", "--user-prefs", settings,
            "--debug-file", log]
orca = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
orca["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
PYTHON
orca_pid=$!
started+=("$orca_pid")
orca_ready_or_gone() { grep -q 'ORCA: Startup complete' "$log" 2>/dev/null || ! kill -0 "$orca_pid"; }
eventually 60 orca_ready_or_gone
if ! grep -q 'ORCA: Startup complete' "$log" 2>/dev/null; then
    echo "FAIL Orca did not start"
    cat "$work/orca.out"
    exit 1
fi

# speech_since LINE: what Orca would have said after that line of its log, one utterance a line.
speech_since() {
    tail -n +"$(($1 + 1))" "$log" | sed -n "s/.*SPEECH OUTPUT: '\([^']*\)'.*/\1/p"
}

# words_since LINE: the same without Orca's echo of the keys pressed, which it speaks while it
# handles the key: what it said of the program.
words_since() {
    tail -n +"$(($1 + 1))" "$log" |
        awk '/vvvvv PROCESS ATSPI_KEY/ { key = 1 } /\^\^\^\^\^ PROCESS ATSPI_KEY/ { key = 0 } !key' |
        sed -n "s/.*SPEECH OUTPUT: '\([^']*\)'.*/\1/p"
}

# says_all LINE PHRASE...: whether Orca has said every phrase since that line, in any order.
says_all() {
    local said
    said=$(speech_since "$1")
    shift
    for phrase in "$@"; do
        grep -qF -- "$phrase" <<<"$said" || return 1
    done
}

# says_in_order LINE PHRASE...: whether Orca, since that line, has said the phrases in this order,
# the first of them before anything else of the program.
says_in_order() {
    local said rest phrase
    said=$(words_since "$1")
    shift
    [[ $(head -n 1 <<<"$said") == *"$1"* ]] || return 1
    rest=$said
    for phrase in "$@"; do
        [[ $rest == *"$phrase"* ]] || return 1
        rest=${rest#*"$phrase"}
    done
}

# press KEY PHRASE...: presses the key and waits until Orca has said the phrases, in this order
# and the first before anything else.
press() {
    local key=$1 mark
    shift
    mark=$(wc -l <"$log")
    xdotool key "$key"
    eventually 20 says_in_order "$mark" "$@" && return 0
    echo "     Orca said: $(words_since "$mark" | tr '\n' '|')"
    return 1
}

# type_digits DIGITS: types them one by one, each echoed by Orca.
type_digits() {
    local digits=$1 mark
    for ((i = 0; i < ${#digits}; i++)); do
        mark=$(wc -l <"$log")
        xdotool key "${digits:i:1}"
        eventually 20 says_all "$mark" "${digits:i:1}" || return 1
    done
}

# menu_open: whether the program shows a window besides its own, as a menu is one.
menu_open() {
    local windows
    windows=$(program_windows) && [ "$(wc -l <<<"$windows")" -gt 1 ]
}

# The window asks to be activated when it first shows, so Orca may speak before the program's
# window is found.
mark=$(wc -l <"$log")
start_program "$program"
started+=("$program_pid")
check "Orca announces the window and the compute button" \
    eventually 30 says_all "$mark" "Morvelant Rahmen" "Morvelant Druckknopf"

mass="Gewicht des Geschoßes (g)"
hint="Wert ( es kann ein . oder ein , verwendet werden )"
# Shift+Tab first: the group's unselected options are no tab stops, whichever key came first.
check "Shift+Tab first: the speed field with the hint" \
    press shift+Tab "Meter pro Sekunde Text" "$hint"
check "Tab: Morvelant" press Tab "Morvelant Druckknopf"
check "Tab: Beenden" press Tab "Beenden Druckknopf"
check "Tab: Formeln" press Tab "Formeln Druckknopf"
check "Tab: Info" press Tab "Info Druckknopf"
check "Tab: the group's question and its selected option" \
    press Tab "Was soll berechnet werden ?" "Joules." "ausgewählt Radioknopf"
check "Tab: the mass field with the hint" press Tab "$mass Text" "$hint"
check "Tab: the energy field, read-only, with the hint" press Tab "Joules nur lesbar Text" "$hint"
check "Tab: the speed field" press Tab "Meter pro Sekunde Text"
check "Tab: back to Morvelant" press Tab "Morvelant Druckknopf"
check "Shift+Tab: the speed field" press shift+Tab "Meter pro Sekunde Text"
check "Shift+Tab: the energy field" press shift+Tab "Joules nur lesbar Text"
check "Shift+Tab: the mass field" press shift+Tab "$mass Text"
check "Shift+Tab: the group's question and its selected option" \
    press shift+Tab "Was soll berechnet werden ?" "Joules." "ausgewählt Radioknopf"
check "Down: the speed option, selected" press Down "Meter pro Sekunde." "ausgewählt Radioknopf"
check "Up: the energy option, selected" press Up "Joules." "ausgewählt Radioknopf"
check "Up: the mass option, selected" press Up "$mass" "ausgewählt Radioknopf"
check "Down: the energy option again" press Down "Joules." "ausgewählt Radioknopf"

check "Tab: into the mass field" press Tab "$mass Text"
check "typing 10 there" type_digits 10
# Qt's own texts, as the program shows them: Orca says nothing when the menu opens.
xdotool key Menu
check "Menu: the field's context menu opens" eventually 20 menu_open
check "Down: its first item and its shortcut, in German" press Down "Rückgängig"$'\t'"Strg+Z"
check "Escape: back in the mass field" press Escape "Morvelant" "$mass Text" "10"
check "Tab: the energy field is still the read-only one" press Tab "Joules nur lesbar Text"
check "Tab: the speed field" press Tab "Meter pro Sekunde Text"
check "typing 100 there" type_digits 100
check "Tab: Morvelant" press Tab "Morvelant Druckknopf"
check "Space computes: Orca speaks the result with its field's name at once" \
    press space "Benachrichtigung Joules: 50."
# A field that holds a number is named before its text is read.
check "Shift+Tab: the speed field, then its number" press shift+Tab "Meter pro Sekunde Text" "100"
check "Shift+Tab: the energy field with its result" press shift+Tab "Joules nur lesbar Text" "50"

finish
