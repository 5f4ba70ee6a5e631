#!/usr/bin/python3
"""What a screen reader learns of a running program through the accessibility bus (AT-SPI).

Usage: atspi_probe.py PID tree
           one line per accessible object of the program's windows, depth first:
           role <TAB> name <TAB> description <TAB> text <TAB> x y width height (screen pixels)
       atspi_probe.py PID announce COMMAND...
           runs COMMAND and prints every name change the program announces meanwhile:
           description <TAB> new name
       atspi_probe.py PID focus
           the window that holds the keyboard focus and the focused object in it:
           window name <TAB> role <TAB> name; exit 1 while no object of the program has it
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def find_application(pid):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    sys.exit(f"no application with process id {pid} on the accessibility bus")


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def describe(accessible):
    interfaces = accessible.get_interfaces()
    text = ""
    if "Text" in interfaces:
        text = accessible.queryText().getText(0, -1)
    extents = "0 0 0 0"
    if "Component" in interfaces:
        e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = f"{e.x} {e.y} {e.width} {e.height}"
    return "\t".join([accessible.getRoleName(), clean(accessible.name),
                      clean(accessible.description), clean(text), extents])


def print_tree(accessible):
    print(describe(accessible))
    for child in accessible:
        if child is not None:
            print_tree(child)


def tree(pid):
    for window in find_application(pid):
        if window is not None:
            print_tree(window)


def focused_in(accessible):
    if accessible.getState().contains(pyatspi.STATE_FOCUSED):
        return accessible
    for child in accessible:
        found = focused_in(child) if child is not None else None
        if found is not None:
            return found
    return None


def focus(pid):
    for window in find_application(pid):
        found = focused_in(window) if window is not None else None
        if found is not None:
            print(f"{clean(window.name)}\t{found.getRoleName()}\t{clean(found.name)}")
            return
    sys.exit(1)


def announce(pid, command):
    find_application(pid)
    heard = []

    def on_name_change(event):
        try:
            if event.source.get_process_id() == pid:
                heard.append(f"{clean(event.source.description)}\t{clean(event.source.name)}")
        except Exception:  # the object may be gone already
            pass

    # The command runs beside the event loop, so each change is heard while it is current.
    def start_command():
        running = subprocess.Popen(command)
        GLib.timeout_add(100, wait_for, running)
        return False

    def wait_for(running):
        if running.poll() is None:
            return True
        GLib.timeout_add(1500, pyatspi.Registry.stop)
        return False

    pyatspi.Registry.registerEventListener(on_name_change,
                                           "object:property-change:accessible-name")
    GLib.timeout_add(200, start_command)
    pyatspi.Registry.start()
    print("\n".join(heard))


if __name__ == "__main__":
    process = int(sys.argv[1])
    if sys.argv[2] == "tree":
        tree(process)
    elif sys.argv[2] == "focus":
        focus(process)
    elif sys.argv[2] == "announce":
        announce(process, sys.argv[3:])
    else:
        sys.exit(__doc__)
