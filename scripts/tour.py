#!/usr/bin/python3
"""Walks the typical run of a shipped folder on a virtual display with a
window manager and a taskbar, as a user would, and saves a picture of each
step.

usage (from the top of the tree): python3 -m scripts.tour PROGRAM DATA_FOLDER OUTPUT_FOLDER
"""

import os
import sys
import time

from harness.waiting import wait_until
from harness.walks import station_run
from harness.wizard import wizard_on_desktop

PICTURES = {"information": "1-information", "installation type": "2-installation-type", "progress": "3-progress",
            "completion": "4-completed"}


def main():
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    program, data, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    # The pages are found by what they hold: their caption is whatever the
    # data files' title is.
    with wizard_on_desktop("openbox", program, data, shipped=True, panel=True,
                           evidence=os.path.join(out, "evidence")) as wizard:
        station_run(wizard, at=lambda step, window: pictures(wizard, out, step, window))
    print("The wizard ended with exit code 0.")
    return 0


def pictures(wizard, out, step, window):
    shot(wizard, out, PICTURES[step])
    if step == "information":
        # The program's one taskbar button, seen with the wizard minimised
        # (the full-screen background covers the panel), then restored.
        # The page's caption is read while it is on screen: the tree names a
        # window anew at each reading.
        caption = window.name
        desktop = wizard.desktop
        background, = [w for w in desktop.windows() if not w.transient and not w.skip_taskbar]
        desktop.minimize(background)
        wait_until("the wizard to be minimised", lambda: desktop.window(background.caption).minimized)
        shot(wizard, out, "5-taskbar")
        desktop.activate(background)
        wizard.wait_window(caption, "the information page again", has="Information")


def shot(wizard, out, name):
    time.sleep(0.3)  # the last paint
    path = os.path.join(os.path.abspath(out), name + ".png")
    wizard.desktop.screenshot(path)
    print(path)


if __name__ == "__main__":
    sys.exit(main())
