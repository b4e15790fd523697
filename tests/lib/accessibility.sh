# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that read and drive the program through the accessibility bus (AT-SPI);
# they run under dbus-run-session, whose session bus starts the accessibility bus on demand.

# Starts the accessibility bus before the program, which then finds it at once, and has the
# programs started after report to it.
start_accessibility_bus() {
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
}

# accessible COMMAND [ARGUMENT...]: accessible.py on the program started last (program_pid).
# shellcheck disable=SC2154 # program_pid: the program that x_window.sh started last
accessible() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessible.py" "$program_pid" "$@"; }

# focus_is "ROLE:NAME": whether that control has the keyboard focus.
focus_is() { [ "$(accessible focused 2>/dev/null)" = "$1" ]; }

# text_is NAME TEXT: whether the field named NAME holds TEXT.
text_is() { [ "$(accessible text "$1" 2>/dev/null)" = "$2" ]; }

# click_on ROLE:NAME [BUTTON]: a click on the middle of that control, where the program says that
# it lies; left unless another mouse button is named.
click_on() {
    local x y
    read -r x y < <(accessible centre "$1") || { echo "FAIL no $1 to click on"; return 1; }
    xdotool mousemove "$x" "$y" click "${2-1}"
}
