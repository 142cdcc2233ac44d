#!/usr/bin/python3
"""Walks the typical run of a shipped folder on a virtual display with a
window manager and a taskbar, as a user would, and saves a picture of each
step. --desktop walks it on another desktop of harness/desktops.txt
(gnome_shell makes the README's picture of GNOME); the taskbar's picture is
taken where the desktop minimizes. --language walks it in a translation
(its settings.dat's Language= set to it).

usage (from the top of the tree): python3 -m scripts.tour [--desktop NAME] [--language TAG] PROGRAM DATA_FOLDER OUTPUT_FOLDER
"""

import argparse
import os
import sys
import time

from harness.waiting import wait_until
from harness.walks import station_run
from harness.wizard import wizard_on_desktop

PICTURES = {"information": "1-information", "installation type": "2-installation-type", "progress": "3-progress",
            "completion": "4-completed"}


def main():
    parser = argparse.ArgumentParser(usage=__doc__.strip().splitlines()[-1].split(": ", 1)[1])
    parser.add_argument("--desktop", default="openbox")
    parser.add_argument("--language")
    parser.add_argument("program")
    parser.add_argument("data")
    parser.add_argument("out")
    args = parser.parse_args()
    program, data, out = args.program, args.data, args.out
    os.makedirs(out, exist_ok=True)
    # The pages are found by what they hold: their caption is whatever the
    # data files' title is. The panel: on X11, a taskbar to picture.
    panel = {"panel": True} if args.desktop == "openbox" else {}
    files = {}
    if args.language:
        with open(os.path.join(data, "settings.dat"), "rb") as settings:
            lines = [line for line in settings.read().splitlines() if not line.lower().startswith(b"language=")]
        files["settings.dat"] = b"\r\n".join(lines + [b"Language=" + args.language.encode(), b""])
    with wizard_on_desktop(args.desktop, program, data, shipped=True, evidence=os.path.join(out, "evidence"),
                           language=args.language, files=files, **panel) as wizard:
        station_run(wizard, at=lambda step, window: pictures(wizard, out, step, window))
    print("The wizard ended with exit code 0.")
    return 0


def pictures(wizard, out, step, window):
    shot(wizard, out, PICTURES[step])
    if step == "information" and wizard.desktop.can("minimize", "taskbar"):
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
        wizard.wait_window(caption, "the information page again", has=wizard.texts.information)


def shot(wizard, out, name):
    time.sleep(0.3)  # the last paint
    path = os.path.join(os.path.abspath(out), name + ".png")
    wizard.desktop.screenshot(path)
    print(path)


if __name__ == "__main__":
    sys.exit(main())
