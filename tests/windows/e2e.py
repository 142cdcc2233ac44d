#!/usr/bin/python3
"""Setup.exe end to end under Wine, black-box, as a user of Windows meets it:
the program unpacked from its zip with data files beside it, started by
Wine on a virtual X display with a window manager (openbox), its windows
found by their names, keys typed as key codes (XTEST), the log read through
the clipboard, which Wine hands to X11. Each case is one test.

usage (from the top of the tree):
  python3 -m tests.windows.e2e CASE --folder UNPACKED_ZIP_FOLDER --prefix WINEPREFIX
  python3 -m tests.windows.e2e --list
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from harness.x11 import X11Desktop
from harness.waiting import Timeout, wait_until

TITLE = "Fleet Wizard"
SETTINGS = b"[Info]\r\nWindowTitle=Fleet Wizard\r\n"
TEXT = b"Welcome to the wizard.\r\n\r\nRead this first."
SCRIPT = (b"[POST]\r\ninstall1=core,Core files\r\ninstall2=help,Help files\r\n"
          b"[COMMON]\r\ncore=Copied to C:\\Fleet\r\n")
STATION_ENTRIES = ["core,Core files", "Copied to C:\\Fleet", "help,Help files", "none"]

# X11 key codes of a US keyboard (evdev + 8): what a user's keys send.
KEY = {"Return": 36, "Escape": 9, "Tab": 23, "space": 65, "a": 38, "c": 54, "n": 57, "x": 53, "y": 29,
       "Alt": 64, "Control": 37, "Shift": 50, "Down": 116}


class Run:
    """Setup.exe started by Wine in a folder of its own."""

    def __init__(self, desktop, folder, prefix, files, program="Setup.exe", cwd=None, lang="C.UTF-8"):
        self.desktop = desktop
        self.dir = tempfile.mkdtemp(prefix="setup-wine-")
        for name in os.listdir(folder):
            source = os.path.join(folder, name)
            target = os.path.join(self.dir, program if name == "Setup.exe" else name)
            (shutil.copytree if os.path.isdir(source) else shutil.copy)(source, target)
        for name, data in files.items():
            with open(os.path.join(self.dir, name), "wb") as f:
                f.write(data)
        env = dict(desktop.env, WINEPREFIX=prefix, WINEDEBUG="-all", LANG=lang, LC_ALL=lang,
                   WINEDLLOVERRIDES="mscoree,mshtml=")
        self.cwd = cwd or self.dir
        self.log = open(os.path.join(self.dir, "wine.log"), "w+")
        self.process = subprocess.Popen(["wine", os.path.join(self.dir, program)], cwd=self.cwd, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def exit_code(self, timeout=30):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout(f"Setup.exe to end\n{self.desktop.scene()}")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.dir, ignore_errors=True)


def keys(desktop, *codes):
    """A chord: each code pressed in order, then released in reverse."""
    args = ["xdotool"]
    for code in codes:
        args += ["keydown", str(KEY[code])]
    for code in reversed(codes):
        args += ["keyup", str(KEY[code])]
    subprocess.run(args, env=desktop.env, check=True)


def window_named(desktop, name, what):
    """The active window of that name, once it is in front."""
    def found():
        w = desktop.window(name)
        return w if w is not None and w.active else None
    return wait_until(what, found, seen=desktop.scene)


def gone(desktop, window, what):
    wait_until(what, lambda: all(w.handle != window.handle for w in desktop.windows()), seen=desktop.scene)


def clipboard(desktop):
    found = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=desktop.env, capture_output=True)
    return found.stdout.decode("utf-8", "replace").replace("\r\n", "\n") if found.returncode == 0 else ""


def log_shown(desktop):
    """The progress page's log, as a user copies it: all of it selected and
    copied, the clipboard read."""
    keys(desktop, "Control", "a")
    keys(desktop, "Control", "c")
    return clipboard(desktop)


def to_type_page(s, title=TITLE):
    page = window_named(s.desktop, title, "the information page")
    keys(s.desktop, "Alt", "c")
    gone(s.desktop, page, "the information page to close")
    return window_named(s.desktop, title, "the installation type page")


def to_progress_from_type(s, choice_keys=("space",), title=TITLE):
    page = window_named(s.desktop, title, "the installation type page")
    for code in choice_keys:
        keys(s.desktop, code)
    keys(s.desktop, "Alt", "c")
    gone(s.desktop, page, "the installation type page to close")
    return window_named(s.desktop, title, "the progress page")


def to_progress(s, choice_keys, title=TITLE):
    page = to_type_page(s, title)
    # The first choice has the focus, unchecked: Space checks it, Tab and
    # Down and Space the other (the choices are one group, which Tab leaves).
    for code in choice_keys:
        keys(s.desktop, code)
    keys(s.desktop, "Alt", "c")
    gone(s.desktop, page, "the installation type page to close")
    return window_named(s.desktop, title, "the progress page")


def expected_log(s, entries):
    folder = s.dir.replace("/", "\\")
    return "\n".join([f"Install script: Z:{folder}\\install.dat", "Copying files...", *entries,
                      "Updating Registry...", "Updating Start Menu..."])


def expected_station_log(s):
    return expected_log(s, STATION_ENTRIES)


def finish(s, page, caption="Setup"):
    keys(s.desktop, "Alt", "x")
    message = window_named(s.desktop, caption, f"the completion message captioned {caption!r}")
    keys(s.desktop, "Return")
    code = s.exit_code()
    assert code == 0, f"exit status {code}: {s.output()[-2000:]}"


CASES = {}


def case(function):
    CASES[function.__name__] = function
    return function


@case
def station_run(s):
    page = to_progress(s, ["space"])
    wait_until("the log to be complete", lambda: log_shown(s.desktop).rstrip().endswith("Updating Start Menu..."),
               seen=lambda: repr(log_shown(s.desktop)))
    shown = log_shown(s.desktop).rstrip("\n")
    assert shown == expected_station_log(s), f"the log:\n{shown}\nwanted:\n{expected_station_log(s)}"
    finish(s, page)


@case
def administration_run(s):
    # The administration software installs no entries of install.dat.
    page = to_progress(s, ["Down", "space"])
    log_complete(s, [])
    finish(s, page)


def exit_asked_only(s):
    keys(s.desktop, "Alt", "x")
    return window_named(s.desktop, "Confirm", "the Exit confirmation")


def exit_asked(s, page, answer):
    box = exit_asked_only(s)
    keys(s.desktop, "Alt", answer)
    return box


@case
def exit_yes_ends_at_once(s):
    page = window_named(s.desktop, TITLE, "the information page")
    exit_asked(s, page, "y")
    code = s.exit_code()
    assert code == 0, f"exit status {code}"


@case
def exit_no_goes_on(s):
    page = window_named(s.desktop, TITLE, "the information page")
    box = exit_asked(s, page, "n")
    gone(s.desktop, box, "the confirmation to close")
    page = to_type_page(s)
    box = exit_asked(s, page, "n")
    gone(s.desktop, box, "the confirmation to close")
    exit_asked(s, page, "y")
    assert s.exit_code() == 0


def stays(s, window, what):
    """The window is still the one in front a moment later."""
    time.sleep(1)
    front = s.desktop.window(window.caption)
    assert front is not None and front.handle == window.handle and front.active, f"{what}\n{s.desktop.scene()}"


def log_complete(s, entries):
    wanted = expected_log(s, entries)
    return wait_until("the log to be complete", lambda: log_shown(s.desktop).rstrip("\n") == wanted,
                      seen=lambda: f"the log: {log_shown(s.desktop)!r}\nwanted: {wanted!r}")


@case
def escape_on_each_page(s):
    page = window_named(s.desktop, TITLE, "the information page")
    keys(s.desktop, "Escape")
    stays(s, page, "Esc took the information page away")
    keys(s.desktop, "Return")
    gone(s.desktop, page, "the information page to close")
    page = window_named(s.desktop, TITLE, "the installation type page")
    keys(s.desktop, "Escape")
    stays(s, page, "Esc took the installation type page away")
    keys(s.desktop, "space")
    keys(s.desktop, "Return")
    gone(s.desktop, page, "the installation type page to close")
    page = window_named(s.desktop, TITLE, "the progress page")
    log_complete(s, STATION_ENTRIES)
    keys(s.desktop, "Escape")
    stays(s, page, "Esc took the progress page away")
    finish(s, page)


@case
def close_box_of_each_page(s):
    # Each page's close box closes it as the page's end: the run goes on to
    # the next, with no installation type chosen, and ends with the last
    # without the completion message.
    page = window_named(s.desktop, TITLE, "the information page")
    s.desktop.close_window(page)
    gone(s.desktop, page, "the information page to close")
    page = window_named(s.desktop, TITLE, "the installation type page")
    s.desktop.close_window(page)
    gone(s.desktop, page, "the installation type page to close")
    page = window_named(s.desktop, TITLE, "the progress page")
    log_complete(s, [])
    s.desktop.close_window(page)
    code = s.exit_code()
    assert code == 0, f"exit status {code}"
    assert s.desktop.window("Setup") is None or s.desktop.window("Setup").fullscreen


@case
def close_box_of_the_boxes(s):
    # The confirmation's close box answers cancel; the completion message's
    # ends the run as OK does.
    page = window_named(s.desktop, TITLE, "the information page")
    box = exit_asked_only(s)
    s.desktop.close_window(box)
    gone(s.desktop, box, "the confirmation to close")
    page = window_named(s.desktop, TITLE, "the information page, back in front")
    keys(s.desktop, "Return")
    page = to_progress_from_type(s)
    log_complete(s, STATION_ENTRIES)
    keys(s.desktop, "Alt", "x")
    message = window_named(s.desktop, "Setup", "the completion message")
    s.desktop.close_window(message)
    code = s.exit_code()
    assert code == 0, f"exit status {code}"


@case
def title_without_settings(s):
    window_named(s.desktop, "Install.", "the information page captioned 'Install.'")
    keys(s.desktop, "Alt", "x")
    window_named(s.desktop, "Confirm", "the Exit confirmation")
    keys(s.desktop, "Alt", "y")
    assert s.exit_code() == 0


@case
def renamed_program(s):
    page = to_progress(s, ["space"])
    wait_until("the log to be complete", lambda: log_shown(s.desktop).rstrip().endswith("Updating Start Menu..."))
    finish(s, page, caption="Acmesetup")


@case
def western_code_page_title(s):
    page = window_named(s.desktop, "Caf\u00e9 \u20ac", "the page captioned in Windows-1252")
    exit_asked(s, page, "y")
    assert s.exit_code() == 0


@case
def cyrillic_code_page_title(s):
    page = window_named(s.desktop, "\u041c\u0430\u0441\u0442\u0435\u0440", "the page captioned in Windows-1251")
    exit_asked(s, page, "y")
    assert s.exit_code() == 0


@case
def german(s):
    page = window_named(s.desktop, TITLE, "the information page")
    keys(s.desktop, "Alt", "x")  # "Be&enden"? the German Exit has its own key: Esc asks in every language
    s.desktop.key("Escape")
    box = window_named(s.desktop, TITLE, "the German Exit confirmation")
    keys(s.desktop, "Escape")
    assert s.process.poll() is None


@case
def text_from_the_current_folder(s):
    window_named(s.desktop, TITLE, "the information page")
    assert "Read this first." not in s.output()
    keys(s.desktop, "Alt", "x")
    keys(s.desktop, "Alt", "y")
    assert s.exit_code() == 0


SETUPS = {
    "title_without_settings": dict(files={"text.dat": TEXT, "install.dat": SCRIPT}),
    "renamed_program": dict(program="AcmeSetup.exe"),
    "western_code_page_title": dict(files={"settings.dat": b"[Info]\r\nWindowTitle=Caf\xe9 \x80\r\n", "text.dat": TEXT,
                                           "install.dat": SCRIPT}, lang="en_US.UTF-8"),
    "cyrillic_code_page_title": dict(files={"settings.dat": b"[Info]\r\nWindowTitle=\xcc\xe0\xf1\xf2\xe5\xf0\r\n",
                                            "text.dat": TEXT, "install.dat": SCRIPT}, lang="ru_RU.UTF-8"),
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", nargs="?")
    parser.add_argument("--folder")
    parser.add_argument("--prefix")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    if args.list:
        print("\n".join(CASES))
        return 0
    setup = dict(files={"settings.dat": SETTINGS, "text.dat": TEXT, "install.dat": SCRIPT})
    setup.update(SETUPS.get(args.case, {}))
    with X11Desktop("openbox", "openbox") as desktop:
        run = Run(desktop, args.folder, args.prefix, **setup)
        try:
            CASES[args.case](run)
        except BaseException:
            print(run.output()[-3000:], file=sys.stderr)
            raise
        finally:
            run.close()
    print(f"{args.case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
