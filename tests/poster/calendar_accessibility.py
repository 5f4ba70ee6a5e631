#!/usr/bin/python3
# Reads the calendar window over the accessibility bus, level by level, by keyboard only.
# Usage: calendar_accessibility.py EXPECTED_LINES_FILE   (one "name, age, date-time" a line)
import subprocess
import sys
import time

import pyatspi


def find(node, wanted, depth=0):
    if node is None or depth > 25:
        return None
    try:
        if wanted(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), wanted, depth + 1)
            if found:
                return found
    except Exception:
        pass
    return None


def wait_for(wanted):
    for _ in range(100):
        found = find(pyatspi.Registry.getDesktop(0), wanted)
        if found:
            return found
        time.sleep(0.1)
    return None


expected = [line.rstrip("\n") for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
window = wait_for(lambda n: n.name.startswith("Kosmischer Kalender – Kosmologisches Jahr"))
if window is None:
    sys.exit("FAILED: no calendar window on the accessibility bus")
tabs = find(window, lambda n: n.getRoleName() == "page tab list")
levels = [tabs.getChildAtIndex(i).name for i in range(tabs.childCount)] if tabs else []
print("levels:", levels)
if levels[:4] != ["Jahr", "Dezember", "Letzter Tag", "Letzte 2 Minuten"]:
    sys.exit("FAILED: the level bar does not name the four levels")

seen = []
for level in range(4):
    events = find(window, lambda n: n.name == "Ereignisse" and n.getRoleName() == "list")
    items = [events.getChildAtIndex(i).name for i in range(events.childCount)]
    print(levels[level], len(items))
    seen += items
    subprocess.run(["xdotool", "key", "Next"], check=True)  # Page Down: the next level
    time.sleep(0.5)

missing = [line for line in expected if line not in seen]
for line in missing:
    print("missing:", line)
if missing or len(seen) != len(expected):
    sys.exit("FAILED: %d of %d events not readable" % (len(missing), len(expected)))
print("ok: all %d events readable with name, age and date-time" % len(expected))
