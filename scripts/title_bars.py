#!/usr/bin/python3
"""Pictures of the information page's title bar on each desktop named (all
of harness/desktops.txt that take pictures by default), as the shipped
folder shows it there: the top of the page with what the desktop draws
above it. docs/desktops.md shows them (docs/title-bars/).

usage (from the top of the tree):
  python3 -m scripts.title_bars PROGRAM DATA_FOLDER OUTPUT_FOLDER [DESKTOP ...]
"""

import os
import subprocess
import sys
import time

from harness.registry import make_desktop, names
from harness.walks import information_page
from harness.wizard import wizard_on_desktop

# Round the bar, so that the desktop's frame shows; and of the page below it.
MARGIN = 16
PAGE = 24


def desktops_with_pictures():
    found = []
    for name in names():
        desktop = make_desktop(name)
        try:
            if desktop.can("pictures"):
                found.append(name)
        finally:
            desktop.close()
    return found


def picture(desktop_name, program, data, out):
    path = os.path.join(out, f"{desktop_name}.png")
    with wizard_on_desktop(desktop_name, program, data, shipped=True) as wizard:
        page = information_page(wizard)
        desktop = wizard.desktop
        screen = os.path.join(wizard.folder.tmp, "screen.png")
        time.sleep(0.5)  # compositors fade a window in
        desktop.screenshot(screen)
        unit = desktop.pixels_per_unit()
        _, _, content_width, content_height = wizard.tree.extents(page)
        if desktop.can("windows"):
            x, y, width, height = desktop.window(page.name).frame
            bar = height - content_height
        else:
            # Centred on the screen, under a title bar of some 40 pixels or none.
            bar = 40
            width, height = content_width, content_height + bar
            x, y = (desktop.screen[0] - width) // 2, (desktop.screen[1] - height) // 2
        x, y = max(0, x - MARGIN), max(0, y - MARGIN)
        crop = f"{(width + 2 * MARGIN) * unit}x{(bar + MARGIN + PAGE) * unit}+{x * unit}+{y * unit}"
        subprocess.run(["/usr/bin/convert", screen, "-crop", crop, "+repage", path], check=True)
    return path


def main():
    if sys.argv[1:2] == ["--one"]:
        print(picture(*sys.argv[2:6]))
        return 0
    if len(sys.argv) < 4:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    program, data, out = (os.path.abspath(path) for path in sys.argv[1:4])
    os.makedirs(out, exist_ok=True)
    # A process a desktop: the accessibility library keeps to the first
    # desktop's bus it meets.
    failed = 0
    for name in sys.argv[4:] or desktops_with_pictures():
        failed |= subprocess.run([sys.executable, "-m", "scripts.title_bars", "--one", name, program, data, out]).returncode
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
