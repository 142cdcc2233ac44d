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

from harness.pictures import read_png
from harness.texts import Texts
from harness.x11 import X11Desktop
from harness.waiting import Timeout, wait_until
from harness.wine import wine_environment
from tests.windows.pe_tables import read_file

TITLE = "Fleet Wizard"
SETTINGS = b"[Info]\r\nWindowTitle=Fleet Wizard\r\n"
TEXT = b"Welcome to the wizard.\r\n\r\nRead this first."
SCRIPT = (b"[POST]\r\ninstall1=core,Core files\r\ninstall2=help,Help files\r\n"
          b"[COMMON]\r\ncore=Copied to C:\\Fleet\r\n")
STATION_ENTRIES = ["core,Core files", "Copied to C:\\Fleet", "help,Help files", "none"]

# X11 key codes of a US keyboard (evdev + 8): what a user's keys send.
KEY = {"Return": 36, "Escape": 9, "Tab": 23, "space": 65, "Alt": 64, "Control": 37, "Shift": 50, "Down": 116, "Home": 110}
for row, first in (("qwertyuiop", 24), ("asdfghjkl", 38), ("zxcvbnm", 52)):
    KEY.update({letter: first + i for i, letter in enumerate(row)})


class Run:
    """Setup.exe started by Wine in a folder of its own."""

    def __init__(self, desktop, folder, prefix, files, program="Setup.exe", cwd_files=None, lang="C.UTF-8",
                 pictures=None, language=None, deep=False, plant=None):
        self.desktop = desktop
        self.texts = Texts.of(language)
        self.pictures = pictures
        self.dir = tempfile.mkdtemp(prefix="setup-wine-")
        self.top = self.dir
        if deep:
            # Past MAX_PATH (260), as a deep share or a copied tree may be.
            while len(self.dir) < 320:
                self.dir = os.path.join(self.dir, f"a-folder-of-a-deep-share-{len(self.dir)}")
            os.makedirs(self.dir)
        for name in os.listdir(folder):
            source = os.path.join(folder, name)
            target = os.path.join(self.dir, program if name == "Setup.exe" else name)
            (shutil.copytree if os.path.isdir(source) else shutil.copy)(source, target)
        for name, data in files.items():
            with open(os.path.join(self.dir, name), "wb") as f:
                f.write(data)
        self.prefix = prefix
        self.program = program
        env = wine_environment(desktop.env, prefix, LANG=lang, LC_ALL=lang)
        self.cwd = self.dir
        if cwd_files:
            # Another folder is current: text.dat comes from there.
            self.cwd = tempfile.mkdtemp(prefix="setup-wine-current-")
            for name, data in cwd_files.items():
                with open(os.path.join(self.cwd, name), "wb") as f:
                    f.write(data)
        self.planted = []
        if plant:
            self.plant(plant)
        self.log = open(os.path.join(self.dir, "wine.log"), "w+")
        self.process = subprocess.Popen(["wine", os.path.join(self.dir, program)], cwd=self.cwd, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def plant(self, library):
        """The library under the name of each the program imports or
        delay-loads, in its folder and in the current one."""
        tables = read_file(os.path.join(self.dir, self.program))
        self.planted = sorted({n.lower() for n in [*tables.imports, *tables.delay_imports]})
        for folder in {self.dir, self.cwd}:
            for name in self.planted:
                shutil.copy(library, os.path.join(folder, name))

    def loaded_from_outside(self):
        """The planted libraries that loaded: their markers' paths."""
        return sorted(os.path.join(folder, n[:-len(".loaded")]) for folder in {self.dir, self.cwd}
                      for n in os.listdir(folder) if n.endswith(".loaded"))

    def picture(self, name):
        """The screen as it is now, where pictures are asked for."""
        if self.pictures:
            os.makedirs(self.pictures, exist_ok=True)
            time.sleep(0.5)  # the last paint
            self.desktop.screenshot(os.path.join(self.pictures, f"{name}.png"))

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
        # The prefix's server, and its desktop on this case's display, gone
        # before the next case starts on another.
        subprocess.run(["wineserver", "--kill"], env=dict(os.environ, WINEPREFIX=self.prefix))
        subprocess.run(["wineserver", "--wait"], env=dict(os.environ, WINEPREFIX=self.prefix))
        self.log.close()
        shutil.rmtree(self.top, ignore_errors=True)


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
    # Bounded: xclip waits for the clipboard's owner, Wine, to hand it over,
    # and a busy Wine may never answer that request; the caller asks again.
    try:
        found = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=desktop.env, capture_output=True,
                               timeout=5)
    except subprocess.TimeoutExpired:
        return ""
    return found.stdout.decode("utf-8", "replace").replace("\r\n", "\n") if found.returncode == 0 else ""


def log_shown(desktop):
    """The progress page's log, as a user copies it: all of it selected and
    copied, the clipboard read."""
    keys(desktop, "Control", "a")
    keys(desktop, "Control", "c")
    # At a user's pace: a copy that replaces the last one while Wine still
    # hands that one to X11 can leave the clipboard's owner unanswering.
    time.sleep(0.3)
    return clipboard(desktop)


def to_type_page(s, title=TITLE):
    page = window_named(s.desktop, title, "the information page")
    keys(s.desktop, "Alt", "c")
    gone(s.desktop, page, "the information page to close")
    return window_named(s.desktop, title, "the installation type page")


def to_progress_from_type(s, choice_keys=("space",), title=TITLE):
    """From the installation type page: the choice made by keys, Continue.
    The first choice has the focus, unchecked: Space checks it; Down and
    Space the other (the choices are one group, which Tab leaves)."""
    page = window_named(s.desktop, title, "the installation type page")
    for code in choice_keys:
        keys(s.desktop, code)
    keys(s.desktop, "Alt", "c")
    gone(s.desktop, page, "the installation type page to close")
    return window_named(s.desktop, title, "the progress page")


def to_progress(s, choice_keys, title=TITLE):
    to_type_page(s, title)
    return to_progress_from_type(s, choice_keys, title)


def expected_log(s, entries):
    t = s.texts
    folder = s.dir.replace("/", "\\")
    return "\n".join([f"{t.script_header}{t.path_isolate}Z:{folder}\\install.dat", t.copying, *entries, t.registry,
                      t.start_menu])


def log_complete(s, entries):
    wanted = expected_log(s, entries)
    return wait_until("the log to be complete", lambda: log_shown(s.desktop).rstrip("\n") == wanted,
                      seen=lambda: f"the log: {log_shown(s.desktop)!r}\nwanted: {wanted!r}")


def finish(s, caption="Setup"):
    keys(s.desktop, "Alt", "x")
    window_named(s.desktop, caption, f"the completion message captioned {caption!r}")
    keys(s.desktop, "Return")
    code = s.exit_code()
    assert code == 0, f"exit status {code}: {s.output()[-2000:]}"


def case_list():
    """A module's cases by name, and the decorator that lists one there."""
    cases = {}

    def case(function):
        cases[function.__name__] = function
        return function
    return cases, case


CASES, case = case_list()


@case
def station_run(s):
    to_progress(s, ["space"])
    log_complete(s, STATION_ENTRIES)
    finish(s)


@case
def administration_run(s):
    # The administration software installs no entries of install.dat.
    to_progress(s, ["Down", "space"])
    log_complete(s, [])
    finish(s)


def exit_asked_only(s):
    keys(s.desktop, "Alt", "x")
    return window_named(s.desktop, "Confirm", "the Exit confirmation")


def exit_asked(s, answer):
    box = exit_asked_only(s)
    keys(s.desktop, "Alt", answer)
    return box


@case
def exit_yes_ends_at_once(s):
    window_named(s.desktop, TITLE, "the information page")
    exit_asked(s, "y")
    code = s.exit_code()
    assert code == 0, f"exit status {code}"


@case
def exit_no_goes_on(s):
    window_named(s.desktop, TITLE, "the information page")
    box = exit_asked(s, "n")
    gone(s.desktop, box, "the confirmation to close")
    to_type_page(s)
    box = exit_asked(s, "n")
    gone(s.desktop, box, "the confirmation to close")
    exit_asked(s, "y")
    assert s.exit_code() == 0


def stays(s, window, what):
    """The window is still the one in front a moment later."""
    time.sleep(1)
    front = s.desktop.window(window.caption)
    assert front is not None and front.handle == window.handle and front.active, f"{what}\n{s.desktop.scene()}"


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
    finish(s)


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
    window_named(s.desktop, TITLE, "the information page")
    box = exit_asked_only(s)
    s.desktop.close_window(box)
    gone(s.desktop, box, "the confirmation to close")
    window_named(s.desktop, TITLE, "the information page, back in front")
    keys(s.desktop, "Return")
    to_progress_from_type(s)
    log_complete(s, STATION_ENTRIES)
    keys(s.desktop, "Alt", "x")
    message = window_named(s.desktop, "Setup", "the completion message")
    s.desktop.close_window(message)
    code = s.exit_code()
    assert code == 0, f"exit status {code}"


def motif_hints(s, window):
    """What a window lets the window manager offer (functions) and draw
    (decorations), as Wine derives them from its Windows style."""
    found = s.desktop.property(window.handle, "_MOTIF_WM_HINTS")
    _, functions, decorations, *_ = (int(v, 16) for v in found.split(","))
    return functions, decorations


@case
def frames_and_taskbar(s):
    """Each page a fixed dialog over the background with the close box alone
    (no minimize, no maximize), the background over the whole screen in
    navy, and one taskbar button: the background's."""
    MINIMIZE, MAXIMIZE, CLOSE, RESIZE = 0x8, 0x10, 0x20, 0x2
    page = window_named(s.desktop, TITLE, "the information page")
    for step in range(2):
        functions, decorations = motif_hints(s, page)
        assert functions & CLOSE and not functions & (MINIMIZE | MAXIMIZE | RESIZE), hex(functions)
        assert not decorations & (0x20 | 0x40), f"minimize or maximize drawn: {decorations:#x}"
        assert page.transient and "_NET_WM_STATE_SKIP_TASKBAR" in s.desktop.property(page.handle, "_NET_WM_STATE")
        if step == 0:
            keys(s.desktop, "Alt", "c")
            gone(s.desktop, page, "the information page to close")
            page = window_named(s.desktop, TITLE, "the installation type page")
    in_taskbar = [w for w in s.desktop.windows()
                  if "_NET_WM_STATE_SKIP_TASKBAR" not in s.desktop.property(w.handle, "_NET_WM_STATE")]
    assert [w.caption for w in in_taskbar] == ["Setup"], [w.caption for w in in_taskbar]
    background = in_taskbar[0]
    assert background.fullscreen and background.client == (0, 0, *s.desktop.screen), background.client
    picture = os.path.join(s.dir, "screen.png")
    s.desktop.screenshot(picture)
    width, _, pixels = read_png(picture)
    for x, y in ((2, 2), (width - 3, 2), (2, s.desktop.screen[1] - 3)):
        assert pixels[y * width + x] == (0, 0, 128), f"not navy at {x},{y}: {pixels[y * width + x]}"
    exit_asked(s, "y")
    assert s.exit_code() == 0


@case
def long_folder(s):
    # The program in a folder whose path is past MAX_PATH: its title and
    # script come from beside it (Wine itself cannot enter such a folder as
    # the current one: text.dat comes from a shorter one here).
    assert len(s.dir) > 260
    to_progress(s, ["space"])
    log_complete(s, STATION_ENTRIES)
    finish(s)


@case
def title_without_settings(s):
    window_named(s.desktop, "Install.", "the information page captioned 'Install.'")
    exit_asked(s, "y")
    assert s.exit_code() == 0


@case
def renamed_program(s):
    to_progress(s, ["space"])
    log_complete(s, STATION_ENTRIES)
    finish(s, caption="Acmesetup")


@case
def western_code_page_title(s):
    window_named(s.desktop, "Caf\u00e9 \u20ac", "the page captioned in Windows-1252")
    exit_asked(s, "y")
    assert s.exit_code() == 0


@case
def cyrillic_code_page_title(s):
    window_named(s.desktop, "\u041c\u0430\u0441\u0442\u0435\u0440", "the page captioned in Windows-1251")
    exit_asked(s, "y")
    assert s.exit_code() == 0


def box_copied(s, box):
    """A message box's text as Windows users copy it (Ctrl+C): its caption,
    text and buttons between lines of dashes (the buttons' access keys'
    "&" dropped)."""
    keys(s.desktop, "Control", "c")
    copied = wait_until(f"the text of {box.caption!r} on the clipboard", lambda: "---" in clipboard(s.desktop)
                        and clipboard(s.desktop))
    return copied.replace("&", "")


def in_language(s):
    """The typical run in the language the wizard speaks (s.texts): each
    page left by its access keys, the confirmation's and the completion
    message's words as Windows users copy them."""
    t = s.texts
    page = window_named(s.desktop, TITLE, "the information page")
    s.picture("1-information")
    keys(s.desktop, "Alt", t.exit_key)
    box = window_named(s.desktop, t.confirm, "the Exit confirmation")
    s.picture("5-confirmation")
    copied = box_copied(s, box)
    for word in (t.confirm, t.question, t.yes, t.no):
        assert word in copied, f"{word!r} not in the confirmation: {copied!r}"
    keys(s.desktop, "Alt", t.no_key)
    gone(s.desktop, box, "the confirmation to close")
    keys(s.desktop, "Alt", t.continue_key)
    gone(s.desktop, page, "the information page to close")
    page = window_named(s.desktop, TITLE, "the installation type page")
    keys(s.desktop, "space")
    s.picture("2-installation-type")
    keys(s.desktop, "Alt", t.continue_key)
    gone(s.desktop, page, "the installation type page to close")
    page = window_named(s.desktop, TITLE, "the progress page")
    log_complete(s, STATION_ENTRIES)
    keys(s.desktop, "Control", "Home")  # the copy's selection let go
    s.picture("3-progress")
    keys(s.desktop, "Alt", t.exit_key)
    message = window_named(s.desktop, "Setup", "the completion message")
    s.picture("4-completed")
    copied = box_copied(s, message)
    assert t.completed in copied and t.ok in copied, copied
    keys(s.desktop, "Return")
    assert s.exit_code() == 0


@case
def english(s):
    in_language(s)


@case
def german(s):
    in_language(s)


@case
def german_as_the_session_speaks(s):
    in_language(s)


@case
def arabic(s):
    in_language(s)


@case
def text_from_the_current_folder(s):
    # The information text as a user copies it from its box: clicked, all
    # selected, copied.
    page = window_named(s.desktop, TITLE, "the information page")
    x, y, w, h = page.client
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 3), "click", "1"], env=s.desktop.env,
                   check=True)
    wanted = "From the current folder.\nSecond line."
    wait_until("the text of the current folder's text.dat", lambda: log_shown(s.desktop) == wanted,
               seen=lambda: repr(log_shown(s.desktop)))
    exit_asked(s, "y")
    assert s.exit_code() == 0


@case
def planted_libraries(s):
    """A library of each name the program imports or delay-loads, planted
    in its folder and in the current one: none of them loads (each would
    leave a marker), and the station run goes as usual."""
    try:
        to_progress(s, ["space"])
        log_complete(s, STATION_ENTRIES)
        finish(s)
    finally:
        loaded = s.loaded_from_outside()
        print(f"planted: {', '.join(s.planted)}\nloaded from outside System32: {', '.join(loaded) or 'none'}",
              file=sys.stderr)
    assert not loaded, f"planted libraries loaded: {loaded}"


def settings_with(language):
    return {"settings.dat": SETTINGS + b"Language=" + language + b"\r\n", "text.dat": TEXT, "install.dat": SCRIPT}


SETUPS = {
    "german": dict(files=settings_with(b"de"), language="de"),
    "german_as_the_session_speaks": dict(files=settings_with(b"auto"), lang="de_DE.UTF-8", language="de"),
    "arabic": dict(files=settings_with(b"ar"), language="ar"),
    "long_folder": dict(deep=True, files={"settings.dat": SETTINGS, "install.dat": SCRIPT},
                        cwd_files={"text.dat": TEXT}),
    "text_from_the_current_folder": dict(cwd_files={"text.dat": b"From the current folder.\r\nSecond line."}),
    "title_without_settings": dict(files={"text.dat": TEXT, "install.dat": SCRIPT}),
    "renamed_program": dict(program="AcmeSetup.exe"),
    "planted_libraries": dict(cwd_files={"text.dat": TEXT}),
    "western_code_page_title": dict(files={"settings.dat": b"[Info]\r\nWindowTitle=Caf\xe9 \x80\r\n", "text.dat": TEXT,
                                           "install.dat": SCRIPT}, lang="en_US.UTF-8"),
    "cyrillic_code_page_title": dict(files={"settings.dat": b"[Info]\r\nWindowTitle=\xcc\xe0\xf1\xf2\xe5\xf0\r\n",
                                            "text.dat": TEXT, "install.dat": SCRIPT}, lang="ru_RU.UTF-8"),
}


def main(cases=CASES, setups=SETUPS, run_class=Run):
    """The command line of a module of cases (this one's, or another's that
    brings its own cases, setups and kind of run)."""
    parser = argparse.ArgumentParser()
    parser.add_argument("case", nargs="?")
    parser.add_argument("--folder")
    parser.add_argument("--prefix")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--planted-library", help="a library that marks its loading (planted_library/), for the"
                        " planted case")
    parser.add_argument("--pictures", help="a folder for a picture of each step, where the case takes them")
    args = parser.parse_args()
    if args.list:
        print("\n".join(cases))
        return 0
    setup = dict(files={"settings.dat": SETTINGS, "text.dat": TEXT, "install.dat": SCRIPT})
    setup.update(setups.get(args.case, {}))
    if args.case == "planted_libraries":
        setup["plant"] = args.planted_library
    with X11Desktop("openbox", "openbox") as desktop:
        run = run_class(desktop, args.folder, args.prefix, pictures=args.pictures, **setup)
        try:
            cases[args.case](run)
        except BaseException:
            print(run.output()[-3000:], file=sys.stderr)
            raise
        finally:
            run.close()
    print(f"{args.case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
