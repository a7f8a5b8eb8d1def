#!/usr/bin/python3
"""Prints what a screen reader is told of one program's windows, as one JSON document.

Run with Debian's own /usr/bin/python3 (pyatspi, from python3-pyatspi, loads only there),
on the session bus of the program and with its accessibility bus running:

    screen_reader_dump.py PID

The document: {"labels": [...], "buttons": [...], "lists": [[...]], "tables": [[[...]]]}
where each label and button is {"text", "x", "y", "width", "height"} in screen
coordinates (a button also has its "role": "radio button", "push button", "check box"),
each list holds the texts of its items, and each table its rows of cell texts.
Exit status 3 when no application of that process is on the bus (yet).
"""

import json
import sys

import pyatspi

MAX_DEPTH = 16


def extents(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return {"x": box.x, "y": box.y, "width": box.width, "height": box.height}
    except NotImplementedError:
        return {"x": 0, "y": 0, "width": 0, "height": 0}


def table_cells(node):
    table = node.queryTable()
    return [[(table.getAccessibleAt(r, c).name or "") for c in range(table.nColumns)]
            for r in range(table.nRows)]


def walk(node, found, depth=0):
    if depth > MAX_DEPTH:
        return
    role = node.getRole()
    if role == pyatspi.ROLE_LABEL:
        found["labels"].append(dict(text=node.name or "", **extents(node)))
    elif role in (pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX):
        found["buttons"].append(dict(text=node.name or "", role=node.getRoleName(), **extents(node)))
    elif role == pyatspi.ROLE_LIST:
        found["lists"].append([node.getChildAtIndex(i).name or "" for i in range(node.childCount)])
        return
    elif role == pyatspi.ROLE_TABLE:
        found["tables"].append(table_cells(node))
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, found, depth + 1)


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.get_process_id() != pid:
            continue
        found = {"labels": [], "buttons": [], "lists": [], "tables": []}
        walk(app, found)
        json.dump(found, sys.stdout)
        return 0
    return 3


if __name__ == "__main__":
    sys.exit(main())
