#!/usr/bin/python3
"""Starts the installed program and checks through the accessibility bus what
its windows show. Runs inside a D-Bus session with the accessibility bus up.

Usage: check-window.py PROGRAM CATALOGUE_SIZE CACHE_DIR [SHEET_A SHEET_B MISSING]
Without the sheets only the empty window and its preview are checked.
"""
import os
import signal
import subprocess
import sys
import time

import pyatspi

program, catalogue_size, cache_dir = sys.argv[1:4]
sheets = sys.argv[4:7]
catalogue_size = int(catalogue_size)
failures = []


def fail(message):
    failures.append(message)
    print("check-window: FAIL: " + message, file=sys.stderr)


def walk(node, depth=0):
    yield node
    if depth > 20:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def frames():
    """Titles and accessible trees of the program's top-level windows."""
    found = []
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != "Veskaro":
            continue
        for j in range(app.childCount):
            window = app.getChildAtIndex(j)
            if window is not None:
                found.append(window)
    return found


def named(window, role, name):
    for node in walk(window):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, -1)


def wait_for(condition, seconds=60):
    end = time.time() + seconds
    while time.time() < end:
        try:
            result = condition()
        except Exception:  # a window half built: ask again
            result = None
        if result:
            return result
        time.sleep(0.5)
    return None


def catalogue_rows(window):
    table = named(window, "table", "Vlastnosti CSS")
    return table.queryTable().nRows if table else -1


def run(arguments):
    return subprocess.Popen([program] + arguments)


def program_ids():
    """Process ids of the programs on this private session's accessibility bus."""
    ids = set()
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Veskaro":
            ids.add(app.get_process_id())
    return ids


def stop(process):
    # A further file's window is a program of its own, started by the first.
    others = program_ids() - {process.pid}
    process.terminate()
    for pid in others:
        os.kill(pid, signal.SIGTERM)
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
    wait_for(lambda: not frames(), 15)


def read(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8").replace("\r\n", "\n")


# No argument: the window with the whole catalogue; a preview goes to the user's cache.
p = run([])
window = wait_for(lambda: next((w for w in frames() if catalogue_rows(w) == catalogue_size), None))
if not window:
    titles = [(w.name, catalogue_rows(w)) for w in frames()]
    fail(f"no window with {catalogue_size} catalogue rows; windows: {titles}")
else:
    preview = named(window, "push button", "Náhled")
    preview.queryAction().doAction(0)
    page = os.path.join(cache_dir, "Veskaro", "tcss.htm")
    if not wait_for(lambda: os.path.isfile(page), 30):
        fail(f"the preview page was not written to {page}")
stop(p)
if not sheets:
    sys.exit(1 if failures else 0)
sheet_a, sheet_b, missing = sheets

# One sheet: its path in the title and the path box, its text in the editor.
p = run([sheet_a])
title = f"Veskaro - [{sheet_a}]"
window = wait_for(lambda: next((w for w in frames() if w.name == title), None))
if not window:
    fail(f"no window titled {title!r}: {[w.name for w in frames()]}")
else:
    editor = wait_for(lambda: named(window, "text", "Styly"))
    shown = text_of(editor).replace("\r\n", "\n") if editor else None
    if shown != read(sheet_a):
        fail(f"the editor shows {shown!r}, not the sheet")
    path_box = named(window, "text", "Soubor")
    if not path_box or text_of(path_box) != sheet_a:
        fail("the path box does not show the sheet's path")
stop(p)

# A missing file: a new sheet under that name, empty, and no message.
p = run([missing])
title = f"Veskaro - [{missing}]"
window = wait_for(lambda: next((w for w in frames() if w.name == title), None))
if not window:
    fail(f"no window titled {title!r}: {[w.name for w in frames()]}")
else:
    time.sleep(1)
    others = [w.name for w in frames() if w.name != title]
    if others:
        fail(f"a missing file brought up more windows: {others}")
    editor = named(window, "text", "Styly")
    if not editor or text_of(editor) != "":
        fail("the editor is not empty for a missing file")
stop(p)

# Two sheets: a window for each.
p = run([sheet_a, sheet_b])
wanted = {f"Veskaro - [{sheet_a}]", f"Veskaro - [{sheet_b}]"}
if not wait_for(lambda: wanted <= {w.name for w in frames()}):
    fail(f"two sheets did not give two windows: {[w.name for w in frames()]}")
stop(p)
sys.exit(1 if failures else 0)
