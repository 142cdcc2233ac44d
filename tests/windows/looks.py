#!/usr/bin/python3
"""How Setup.exe looks under Wine: drawn by Windows' own theme, and in the
settings that change Windows' look, a high-contrast colour scheme and
scales of 150 % and 200 %. Each case runs
in a prefix of its own with its settings in the registry, so that no other
case meets them: the registry copied, the drive C: shared (Debian's Wine
puts 700 MB of libraries there); otherwise as tests/windows/e2e.py runs its
cases.

usage (from the top of the tree):
  python3 -m tests.windows.looks CASE --folder UNPACKED_ZIP_FOLDER --prefix WINEPREFIX [--pictures FOLDER]
  python3 -m tests.windows.looks --list
"""

import os
import shutil
import subprocess
import sys
import tempfile

from harness.pictures import read_png
from harness.wine import wine_environment
from tests.windows import e2e
from tests.windows.e2e import TITLE, exit_asked, window_named

PAGE = (383, 255)  # the pages' client area at 100 %, in pixels

# A high-contrast scheme, white on black after Windows' High Contrast
# Black: the colours under HKCU\Control Panel\Colors ("R G B") that the
# pages take.
HIGH_CONTRAST = {"ButtonFace": "0 0 0", "ButtonText": "255 255 255", "Window": "0 0 0", "WindowText": "255 255 255",
                 "Hilight": "26 235 255", "HilightText": "0 0 0", "GrayText": "63 242 63",
                 "ButtonHilight": "255 255 255", "ButtonShadow": "255 255 255", "ButtonLight": "255 255 255",
                 "ButtonDkShadow": "255 255 255", "InfoWindow": "0 0 0", "InfoText": "255 255 255"}


def registry_file(values):
    """A .reg file for regedit: {key: {name: value}}, a str value a string,
    an int a DWORD."""
    lines = ["Windows Registry Editor Version 5.00", ""]
    for key, named in values.items():
        lines.append(f"[{key}]")
        for name, value in named.items():
            lines.append(f'"{name}"=dword:{value:08x}' if isinstance(value, int) else f'"{name}"="{value}"')
        lines.append("")
    return "\r\n".join(lines)


class RegistryRun(e2e.Run):
    """A run in a copy of the prefix with these registry values written."""

    def __init__(self, desktop, folder, prefix, files, registry=None, **kwargs):
        prefix = os.path.abspath(prefix)
        self.own_prefix = tempfile.mkdtemp(prefix="setup-wine-prefix-")
        for name in os.listdir(prefix):
            source, target = os.path.join(prefix, name), os.path.join(self.own_prefix, name)
            if name == "dosdevices":
                shutil.copytree(source, target, symlinks=True)
                os.remove(os.path.join(target, "c:"))
                os.symlink(os.path.join(prefix, "drive_c"), os.path.join(target, "c:"))
            elif os.path.isfile(source) and name != "wineserver":  # the server of that prefix
                shutil.copy2(source, target)
        if registry:
            path = os.path.join(self.own_prefix, "settings.reg")
            with open(path, "w", encoding="utf-16") as f:
                f.write(registry_file(registry))
            env = wine_environment(os.environ, self.own_prefix)
            env.pop("DISPLAY", None)
            subprocess.run(["wine", "regedit", "/S", "Z:" + path.replace("/", "\\")], env=env, check=True)
            # Written to the prefix's files before the program's server starts.
            subprocess.run(["wineserver", "--wait"], env=env, check=True)
        super().__init__(desktop, folder, self.own_prefix, files, **kwargs)

    def close(self):
        super().close()
        shutil.rmtree(self.own_prefix, ignore_errors=True)


def pixel(s, x, y):
    picture = os.path.join(s.dir, "screen.png")
    s.desktop.screenshot(picture)
    width, _, pixels = read_png(picture)
    return pixels[y * width + x]


CASES, case = e2e.case_list()


@case
def themed(s):
    """The buttons drawn by the system's theme (Wine's light.msstyles): a
    face of one colour top to bottom, where Qt's Fusion draws a gradient."""
    page = window_named(s.desktop, TITLE, "the information page")
    x, y, _, _ = page.client
    picture = os.path.join(s.dir, "screen.png")
    s.desktop.screenshot(picture)
    width, _, pixels = read_png(picture)
    # Exit's face beside its caption: the button at (296, 216), 75 x 25, in
    # the page (the panel's 8, 8 and the button's 288, 208 in it).
    column = [pixels[(y + 216 + row) * width + x + 296 + 6] for row in range(4, 21)]
    assert len(set(column)) == 1, f"Exit's face is not of one colour: {column}"
    exit_asked(s, "y")
    assert s.exit_code() == 0


@case
def high_contrast(s):
    """The page face in the scheme's face colour (black), outside the panel's
    bevel; Continue's caption stays green."""
    page = window_named(s.desktop, TITLE, "the information page")
    x, y, _, _ = page.client
    s.picture("6-high-contrast")
    face = pixel(s, x + 3, y + 3)
    assert face == (0, 0, 0), f"the page face is {face}, not the scheme's black"
    exit_asked(s, "y")
    assert s.exit_code() == 0


def page_scaled(s, factor, picture):
    """The page's client area at the scale: 383 x 255 times it, within the
    rounding of its parts' geometry."""
    page = window_named(s.desktop, TITLE, "the information page")
    s.picture(picture)
    _, _, width, height = page.client
    wanted = (PAGE[0] * factor, PAGE[1] * factor)
    assert abs(width - wanted[0]) <= 3 and abs(height - wanted[1]) <= 3, f"{width} x {height}, not {wanted}"
    exit_asked(s, "y")
    assert s.exit_code() == 0


@case
def scale_150(s):
    page_scaled(s, 1.5, "7-scale-150")


@case
def scale_200(s):
    page_scaled(s, 2, "8-scale-200")


def desktop_with(**values):
    return {"HKEY_CURRENT_USER\\Control Panel\\Desktop": values}


SETUPS = {
    # Windows turns visual styles' own colours off in a high-contrast scheme
    # and draws in the scheme's; Wine's theme does not follow a scheme, so
    # it is off here, as the scheme's look.
    "high_contrast": dict(registry={
        "HKEY_CURRENT_USER\\Control Panel\\Colors": HIGH_CONTRAST,
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager": {"ThemeActive": "0"}}),
    "scale_150": dict(registry=desktop_with(LogPixels=144)),
    "scale_200": dict(registry=desktop_with(LogPixels=192)),
}


if __name__ == "__main__":
    sys.exit(e2e.main(CASES, SETUPS, RegistryRun))
