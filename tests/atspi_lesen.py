#!/usr/bin/env python3
"""What a screen reader finds of the week window over the AT-SPI bus: waits,
as long as the program PID runs, until a list named LIST (its start) holds a
list item named ITEM, and prints that list with its items.
Usage: atspi_lesen.py PID LIST ITEM"""
import os
import sys
import time

import pyatspi

pid, liste, eintrag = int(sys.argv[1]), sys.argv[2], sys.argv[3]


def listen(knoten, tiefe=0):
    """Every list below knoten, the week window's among them."""
    try:
        if knoten.getRoleName() == "list":
            yield knoten
        if tiefe < 12:
            for i in range(knoten.childCount):
                yield from listen(knoten.getChildAtIndex(i), tiefe + 1)
    except Exception:  # a node that went away while it was read
        return


def gefunden():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for l in listen(app):
            if not l.name.startswith(liste):
                continue
            namen = [l.getChildAtIndex(i).name for i in range(l.childCount)]
            if eintrag in namen:
                return l.name, namen
    return None


while True:
    try:
        os.kill(pid, 0)
    except OSError:
        print("atspi_lesen: the program ended before its week window was seen", file=sys.stderr)
        sys.exit(1)
    try:
        treffer = gefunden()
    except Exception:  # the bus or the program not registered yet
        treffer = None
    if treffer:
        name, namen = treffer
        print("list name=%r" % name)
        for n in namen:
            print("  list item name=%r" % n)
        sys.exit(0)
    # Asked again in a moment; only the program's end or CTest's limit stops the wait.
    time.sleep(0.2)
