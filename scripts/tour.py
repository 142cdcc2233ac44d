#!/usr/bin/python3
"""Walks the typical run of a shipped folder on a virtual display with a
window manager and a taskbar, as a user would, and saves a picture of each
step.

usage (from the top of the tree): python3 -m scripts.tour PROGRAM DATA_FOLDER OUTPUT_FOLDER
"""

import os
import sys
import time

from tests.desktop.program import ProgramFolder
from tests.desktop.waiting import wait_until
from tests.desktop.x11 import X11Desktop
from tests.e2e.wizard import Wizard


def main():
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    program, data, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)

    folder = ProgramFolder(program, data, shipped=True)
    try:
        with X11Desktop("openbox", panel=True) as desktop:
            wizard = Wizard(desktop, folder)
            code = walk(wizard, desktop, out)
            wizard.run.end()
    finally:
        folder.remove()
    print(f"The wizard ended with exit code {code}.")
    return code


def walk(wizard, desktop, out):
    tree = wizard.tree

    def shot(name):
        time.sleep(0.3)  # the last paint
        path = os.path.join(os.path.abspath(out), name + ".png")
        desktop.screenshot(path)
        print(path)

    # Pages are found by what they hold: their caption is whatever the data
    # files' title is.
    page = wizard.wait_window(None, "the information page", has="Information")
    tree.wait_focus(tree.control(page, "Continue", "push button"), "Continue to have the focus")
    shot("1-information")
    # The program's one taskbar button, seen with the wizard minimised (the
    # full-screen background covers the panel), then restored.
    entry = wizard.x11.taskbar_entries()[0][0]
    wizard.input.minimize(entry)
    wait_until("the wizard to be minimised", lambda: "HIDDEN" in wizard.x11.property(entry, "_NET_WM_STATE"))
    shot("5-taskbar")
    wizard.input.activate(entry)
    tree.wait_focus(tree.control(page, "Continue", "push button"), "Continue to have the focus again")
    wizard.key("Return")  # Continue

    page = wizard.wait_window(None, "the installation type page", has="Install the Station Software")
    station = tree.control(page, "Install the Station Software", "radio button")
    tree.wait_focus(station, "the station choice to have the focus")
    wizard.key("space")  # the station software
    wait_until("Continue to be enabled", lambda: tree.enabled(tree.control(page, "Continue")))
    shot("2-installation-type")
    wizard.key("Return")  # Continue

    page = wizard.wait_window(None, "the progress page", has="Installation log")
    wait_until("Exit to be enabled", lambda: tree.enabled(tree.control(page, "Exit")))
    shot("3-progress")
    wizard.key("alt+x")  # Exit

    message = wizard.wait_window(None, "the completion message", has="OK")
    tree.wait_focus(tree.control(message, "OK", "push button"), "OK to have the focus")
    shot("4-completed")
    wizard.key("Return")
    return wizard.exit_code()


if __name__ == "__main__":
    sys.exit(main())
