# SPDX-License-Identifier: MIT
# Finds the running program on the accessibility bus, presses F1 at its main window, and reads
# the guide the way a screen reader does: the window by its name, then its text, whole.
import subprocess
import sys
import time

import pyatspi

PROGRAM_PID = int(sys.argv[1])


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == PROGRAM_PID:
                return app
        time.sleep(0.1)
    fail("the program never appeared on the accessibility bus")


def window_named(app, name):
    for _ in range(100):
        for window in app:
            if window is not None and window.name == name:
                return window
        time.sleep(0.1)
    names = [window.name for window in app if window is not None]
    fail("no window named %r; the program has %r" % (name, names))


def find(node, wanted, depth=0):
    if node is None or depth > 12:
        return None
    if wanted(node):
        return node
    for child in node:
        found = find(child, wanted, depth + 1)
        if found is not None:
            return found
    return None


def press_f1(window_id):
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id, "key", "F1"], check=True)


def main():
    app = application()
    window_named(app, "Quintaro")  # the main window is read before the guide is asked for
    ids = subprocess.run(["xdotool", "search", "--pid", str(PROGRAM_PID), "--name", "^Quintaro$"],
                         capture_output=True, text=True).stdout.split()
    if not ids:
        fail("xdotool finds no main window")
    press_f1(ids[0])
    guide = window_named(app, "Справка Quintaro")
    if guide.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        fail("the guide reads as %s, not as a window" % guide.getRoleName())
    text = find(guide, lambda node: node.name == "Справка" and "Text" in pyatspi.listInterfaces(node))
    if text is None:
        fail("the guide has no text named «Справка»")
    content = text.queryText()
    read = content.getText(0, content.characterCount)
    for phrase in ("Ввод результатов", "Отмена и повтор", "91-й закрывает программу", "О программе"):
        if phrase not in read:
            fail("the reader does not get «%s»; it reads %d characters" % (phrase, len(read)))
    print("PASS: a screen reader reads the guide, %d characters" % len(read))


main()
