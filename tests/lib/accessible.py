#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads and drives the running program through the accessibility bus (AT-SPI), as assistive
tools do; works the same on X11 and Wayland.

usage: accessible.py PID COMMAND [ARGUMENT...]
  window              succeeds once the program's window is on the bus
  focused             prints the role and name of the control that has the keyboard focus
  text NAME           prints the text of the field named NAME
  set-text NAME TEXT  replaces the text of the field named NAME
  press NAME          presses the push button named NAME
  centre ROLE:NAME    prints the middle of that control, as X Y on the screen
Fails (status 1) where the program or the control is not found.
"""
import sys

import pyatspi


def program(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            return application
    sys.exit(f"no program with process id {pid} on the accessibility bus")


def descendant(root, wanted, what):
    found = pyatspi.findDescendant(root, wanted)
    if found is None:
        sys.exit(f"no {what}")
    return found


def has_state(accessible, state):
    return accessible.getState().contains(state)


def field(root, name):
    def editable(accessible):
        try:
            accessible.queryEditableText()
        except NotImplementedError:
            return False
        return accessible.name == name
    return descendant(root, editable, f"field named {name}")


def main(pid, command, *arguments):
    root = program(int(pid))
    if command == "window":
        descendant(root, lambda a: a.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW,
                                                   pyatspi.ROLE_FILLER)
                   and has_state(a, pyatspi.STATE_SHOWING), "window")
    elif command == "focused":
        # The window that holds the focus counts as focused too; the control comes after it.
        focused = pyatspi.findAllDescendants(root, lambda a: has_state(a, pyatspi.STATE_FOCUSED))
        if not focused:
            sys.exit("no control has the focus")
        print(f"{focused[-1].getRoleName()}:{focused[-1].name}")
    elif command == "text":
        text = field(root, arguments[0]).queryText()
        print(text.getText(0, text.characterCount))
    elif command == "set-text":
        field(root, arguments[0]).queryEditableText().setTextContents(arguments[1])
    elif command == "press":
        button = descendant(root, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                            and a.name == arguments[0], f"push button named {arguments[0]}")
        button.queryAction().doAction(0)
    elif command == "centre":
        control = descendant(root, lambda a: f"{a.getRoleName()}:{a.name}" == arguments[0]
                             and has_state(a, pyatspi.STATE_SHOWING), arguments[0])
        # On the screen: Qt 6.4 gives a wrong size in the window's coordinates.
        x, y, width, height = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(x + width // 2, y + height // 2)
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main(*sys.argv[1:])
