#!/usr/bin/python3
"""What a screen reader finds of the panel through AT-SPI, on the session bus of the
environment. Usage:
  read_accessible.py PID dump        one line per control of the window, in order:
                                     role|name|description|states (checked, focused)
  read_accessible.py PID press NAME  the "Press" action of the push button called NAME
The program must run with its accessibility bridge on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
A label's text, where it offers one, follows as |text=..."""
import sys
import time

import pyatspi

SHOWN_STATES = {
    "checked": pyatspi.STATE_CHECKED,
    "focused": pyatspi.STATE_FOCUSED,
}


def application(pid):
    for _ in range(300):  # the bridge registers shortly after the window shows
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went away meanwhile
                continue
        time.sleep(0.05)
    sys.exit(f"no accessible application with process {pid}")


def window(pid):
    app = application(pid)
    for _ in range(300):
        for i in range(app.childCount):
            frame = app.getChildAtIndex(i)
            if frame is not None and frame.name == "Brennik" and frame.childCount == 44:
                return frame
        time.sleep(0.05)
    sys.exit("the panel's window with its 44 controls is not there")


def line(control):
    states = control.getState()
    shown = [name for name, state in SHOWN_STATES.items() if states.contains(state)]
    fields = [control.getRoleName(), control.name, control.description, ",".join(shown)]
    if "Text" in pyatspi.listInterfaces(control):
        fields.append("text=" + control.queryText().getText(0, -1))
    return "|".join(fields)


def press(frame, name):
    for i in range(frame.childCount):
        control = frame.getChildAtIndex(i)
        if control.name == name and control.getRoleName() == "push button":
            actions = control.queryAction()
            for k in range(actions.nActions):
                if actions.getName(k) == "Press":
                    actions.doAction(k)
                    return
    sys.exit(f"no push button {name!r} with a Press action")


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    frame = window(pid)
    if command == "dump":
        for i in range(frame.childCount):
            print(line(frame.getChildAtIndex(i)))
    elif command == "press":
        press(frame, sys.argv[3])
    else:
        sys.exit(f"unknown command {command}")


main()
