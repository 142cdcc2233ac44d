#!/usr/bin/python3
"""Walks the typical run of a shipped folder on a virtual display with a
window manager and a taskbar, as a user would, and saves a picture of each
step.

usage: tour.py PROGRAM DATA_FOLDER OUTPUT_FOLDER
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from session import Session, wait_until  # noqa: E402


def main():
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    program, data, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)

    with Session(program, data, shipped=True, panel=True) as s:
        def shot(name):
            time.sleep(0.3)  # the last paint
            path = os.path.join(os.path.abspath(out), name + ".png")
            s.screenshot(path)
            print(path)

        # Pages are found by what they hold: their caption is whatever the
        # data files' title is.
        page = s.wait_window(None, "the information page", has="Information")
        s.wait_focus(s.control(page, "Continue", "push button"), "Continue to have the focus")
        shot("1-information")
        # The program's one taskbar button, seen with the wizard minimised
        # (the full-screen background covers the panel), then restored.
        entry = s.taskbar_entries()[0][0]
        subprocess.run(["xdotool", "windowminimize", entry], env=s.env, check=True)
        wait_until("the wizard to be minimised", lambda: "HIDDEN" in s.x_property(entry, "_NET_WM_STATE"))
        shot("5-taskbar")
        subprocess.run(["wmctrl", "-i", "-a", entry], env=s.env, check=True)
        s.wait_focus(s.control(page, "Continue", "push button"), "Continue to have the focus again")
        s.key("Return")  # Continue

        page = s.wait_window(None, "the installation type page", has="Install the Station Software")
        station = s.control(page, "Install the Station Software", "radio button")
        s.wait_focus(station, "the station choice to have the focus")
        s.key("space")  # the station software
        wait_until("Continue to be enabled", lambda: s.enabled(s.control(page, "Continue")))
        shot("2-installation-type")
        s.key("Return")  # Continue

        page = s.wait_window(None, "the progress page", has="Installation log")
        wait_until("Exit to be enabled", lambda: s.enabled(s.control(page, "Exit")))
        shot("3-progress")
        s.key("alt+x")  # Exit

        message = s.wait_window(None, "the completion message", has="OK")
        s.wait_focus(s.control(message, "OK", "push button"), "OK to have the focus")
        shot("4-completed")
        s.key("Return")
        code = s.exit_code()
    print(f"The wizard ended with exit code {code}.")
    return code


if __name__ == "__main__":
    sys.exit(main())
