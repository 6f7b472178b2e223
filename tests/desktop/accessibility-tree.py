#!/usr/bin/python3
"""Prints, as JSON, the accessibility tree that an application exposes through AT-SPI, as a screen
reader such as Orca reads it: one entry per object, [depth, role, name, text, focused], for the
application named by the first argument ([] while it has not registered). Run with Debian's
python3 and its GObject bindings of AT-SPI."""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

MAX_DEPTH = 40
MAX_CHILDREN = 200


def text_of(node):
    """The object's own text (a live region's or a heading's), when it has the text interface."""
    try:
        iface = node.get_text_iface()
        return iface.get_text(0, -1) if iface else ""
    except Exception:  # an object that went away while being read
        return ""


def walk(node, depth, out):
    try:
        role, name = node.get_role_name(), node.get_name() or ""
        focused = node.get_state_set().contains(Atspi.StateType.FOCUSED)
        count = node.get_child_count()
    except Exception:  # an object that went away while being read
        return
    out.append([depth, role, name, text_of(node) if count == 0 or role == "heading" else "", focused])
    if depth >= MAX_DEPTH:
        return
    for i in range(min(count, MAX_CHILDREN)):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, out)


def main():
    desktop = Atspi.get_desktop(0)
    out = []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == sys.argv[1]:
            walk(app, 0, out)
    json.dump(out, sys.stdout)


main()
