#!/usr/bin/python3
"""End-to-end cases: the installed program, on a desktop of its own, read
through the accessibility tree and driven as a user drives it there. Each
case is written once and says what it needs of a desktop (harness/desktop.py
names the abilities); it runs on every desktop of harness/desktops.txt that
has them, or, where it is about the program rather than the desktop, on the
first that has them.

usage (from the top of the tree):
  python3 -m tests.e2e.test_e2e CASE --desktop NAME --program PATH/Setup --data EXAMPLE_DIR
  python3 -m tests.e2e.test_e2e --list DESKTOP     the cases that run there
"""

import argparse
import os
import platform
import re
import shutil
import signal
import subprocess
import sys
import time
import traceback

from harness.accessibility import AccessibilityTree
from harness.desktop import ABILITIES, same_caption
from harness.pictures import read_png
from harness import debian_root, registry
from harness.waiting import No, Timeout, wait_until
from harness.walks import (ADMIN, STATION, choose, information_page, message_box, progress_page, station_run,
                           type_page)
from harness.texts import RIGHT_TO_LEFT
from harness.wizard import wizard_on_desktop
from harness.packaging_lists import from_the_machine, on_wayland_alone, processor_of, processors

TITLE = "Fleet Wizard"
SETTINGS = b"[Info]\r\nWindowTitle=Fleet Wizard\r\n"
TEXT = b"Welcome to the wizard.\r\n\r\nLone LF line\nand a lone CR line\rend."
TEXT_SHOWN = "Welcome to the wizard.\n\nLone LF line\nand a lone CR line\nend."
SCRIPT = (b"[POST]\r\ninstall1=core,Core files\r\ninstall2=help,Help files\r\n"
          b"[COMMON]\r\ncore=Copied to C:\\Fleet\r\n")
FILES = {"settings.dat": SETTINGS, "text.dat": TEXT, "install.dat": SCRIPT}
STATION_ENTRIES = ["core,Core files", "Copied to C:\\Fleet", "help,Help files", "none"]
NAVY = (0, 0, 128)


def needs(*abilities, once=False):
    """What a case needs of a desktop; once: the case is about the program,
    not the desktop, and runs on the first desktop that has what it needs."""
    unknown = set(abilities) - set(ABILITIES)
    assert not unknown, f"no desktop ability named {sorted(unknown)} (harness/desktop.py)"

    def mark(case):
        case.needs, case.once = set(abilities), once
        return case
    return mark


def expected_log(folder, entries):
    return "\n".join([f"Install script: {folder}/install.dat", "Copying files...", *entries,
                      "Updating Registry...", "Updating Start Menu..."])


def page_shows(s, what, caption=TITLE):
    """Where the desktop gives a picture of the screen: the window stands
    above the navy background, its own pixels, not navy, where the desktop
    says it is (in the middle of the screen where it does not say). As a
    user waits for a window to come up: compositors fade windows in, and take
    longer when the machine is busy. Returns the picture's path."""
    if not s.desktop.can("pictures"):
        return None
    path = os.path.join(s.folder.tmp, f"{what}.png")

    def drawn():
        s.desktop.screenshot(path)
        width, height, pixels = read_png(path)
        found = s.desktop.window(caption) if s.desktop.can("windows") else None
        x, y, w, h = found.client if found else (s.desktop.screen[0] // 2 - 80, s.desktop.screen[1] // 2 - 40, 160, 80)
        unit = s.desktop.pixels_per_unit() if found else width // s.desktop.screen[0]
        inside = [pixels[(y + dy) * unit * width + (x + dx) * unit] for dy in range(2, h - 2, 4)
                  for dx in range(2, w - 2, 4) if 0 <= (y + dy) * unit < height and 0 <= (x + dx) * unit < width]
        navy = sum(1 for pixel in inside if pixel == NAVY)
        return (inside and navy < len(inside) // 10) or \
            No(f"{navy} of {len(inside)} pixels navy where the window should be ({x}, {y}, {w}, {h})")
    wait_until(f"{what} to be drawn on the screen", drawn, timeout=10)
    return path


def background_and_page(s, what):
    """Where the desktop lists its windows and activates them: the navy
    background covers the screen, and the page in front is active and
    transient for it (so it stays above it and has no taskbar entry), where
    the desktop tells."""
    if not s.desktop.can("windows", "focus"):
        return
    windows = s.desktop.windows()
    backgrounds = [w for w in windows if same_caption(w.caption, "Setup") and not w.transient]
    assert len(backgrounds) == 1, f"{what}: {windows}"
    assert backgrounds[0].frame == (0, 0, *s.desktop.screen), backgrounds[0]
    page = s.desktop.window(TITLE, windows)
    assert page is not None and page.active is not False and page.transient is not False, f"{what}: {page}"
    if s.desktop.can("dialogs"):
        # A modal dialog, attached to the background, which the title bar's
        # minimize and maximize buttons can neither minimize nor maximize.
        assert s.desktop.dialog(page) == {"modal": True, "minimize": False, "maximize": False}, \
            f"{what}: {s.desktop.dialog(page)}"


def typical_checks(s, text=TEXT_SHOWN, entries=STATION_ENTRIES):
    """What a user sees on the station run, checked as each window comes: the
    text, the log, each window above the background."""
    def at(step, window):
        if step == "information":
            assert s.tree.window_names().count("BackgroundForm") == 1, s.tree.window_names()
            assert s.tree.text(s.tree.control(window, "Information")) == text
            background_and_page(s, "the information page")
        if step == "progress":
            assert s.tree.text(s.tree.control(window, "Installation log")) == expected_log(s.folder.path, entries)
        page_shows(s, f"the {step} window", "Setup" if step == "completion" else window.name)
    return at


def stays(s, page, seconds=0.5):
    """The page is still on screen a moment later."""
    time.sleep(seconds)
    assert any(window == page for _, _, window in s.tree.windows()), f"{page.name!r} left the screen"


def closes(s, caption, what):
    wait_until(f"{what} to close", lambda: caption not in s.tree.window_names())


def never_shows(s, control_name):
    """Until the program ends, no window holding that control comes up."""
    while s.run.running():
        try:
            windows = s.tree.windows()
            found = [window for _, _, window in windows if s.tree.find(window, name=control_name)]
        except Exception:
            # AT-SPI calls fail once the program has left the bus, a moment
            # before its process ends.
            s.run.exit_code(5)
            break
        assert not found, f"a window with {control_name!r} came up"
        time.sleep(0.05)


def back_in_front(s, caption=TITLE):
    """The information page in front again once a box over it has closed
    (the focus where it was: on Exit, after a click on it)."""
    return s.wait_window(caption, "the information page again", has="Information")


def ends_well(s):
    assert s.exit_code() == 0, s.run.output()[-3000:]


def leave_by_exit(s, page=None):
    """The run ended from the information page (by default, as soon as it is
    on screen): Exit, Yes."""
    page = page or information_page(s)
    s.act(page, "Exit", "alt+x")
    confirm = message_box(s, "Confirm", "the confirmation", default="Yes")
    s.act(confirm, "Yes", "Return")
    ends_well(s)


# -- the cases ---------------------------------------------------------------

@needs()
def case_station_run(desktop, program, data):
    """The typical run, as the user sees it on each desktop."""
    with wizard_on_desktop(desktop, program, data, files=FILES) as s:
        station_run(s, TITLE, at=typical_checks(s))
        assert "qt.qpa" not in s.run.output(), s.run.output()


@needs("keys")
def case_administration_run(desktop, program, data):
    with wizard_on_desktop(desktop, program, data, files=FILES) as s:
        information_page(s, TITLE)
        s.key("alt+c")
        page = type_page(s, TITLE)
        choose(s, page, ADMIN)
        s.click(page, "Continue")
        page = progress_page(s, TITLE)
        assert s.tree.text(s.tree.control(page, "Installation log")) == expected_log(s.folder.path, [])
        s.key("alt+x")
        message_box(s, "Setup", "the completion message")
        s.key("Escape")  # the message's one button answers Escape too
        ends_well(s)


@needs("keys")
def case_exit_refused_then_confirmed(desktop, program, data):
    """Exit's confirmation answered No by Escape, by N, then Yes; Escape on
    the page between leaves it be."""
    with wizard_on_desktop(desktop, program, data, files=FILES) as s:
        info = information_page(s, TITLE)
        s.click(info, "Exit")
        confirm = message_box(s, "Confirm", "the confirmation", default="Yes")
        assert s.tree.message_text(confirm) == "Are you sure you want to exit?"
        buttons = s.tree.find_all(confirm, role="push button")
        assert [b.name for b in buttons] == ["Yes", "No"], [b.name for b in buttons]
        yes, no = buttons
        assert s.tree.extents(yes)[0] < s.tree.extents(no)[0], "Yes stands left of No"
        page_shows(s, "the confirmation", "Confirm")
        s.key("Escape")
        closes(s, "Confirm", "the confirmation")
        info = back_in_front(s)
        stays(s, info)
        s.click(info, "Exit")
        message_box(s, "Confirm", "the confirmation again", default="Yes")
        s.key("n")
        closes(s, "Confirm", "the confirmation")
        info = back_in_front(s)
        s.key("Escape")
        stays(s, info)
        s.key("alt+x")
        message_box(s, "Confirm", "the confirmation a third time", default="Yes")
        s.key("Return")
        never_shows(s, STATION)
        ends_well(s)


@needs()
def case_missing_text_file(desktop, program, data):
    """The error box at start-up comes first and alone, before the
    background; after it, the information page without its text."""
    with wizard_on_desktop(desktop, program, data, files={**FILES, "text.dat": None}) as s:
        error = message_box(s, "Setup", "the error box")
        assert s.tree.message_text(error) == "Cannot open file text.dat."
        assert s.tree.window_names() == ["Setup"], f"the error box comes first, alone: {s.tree.window_names()}"
        if s.desktop.can("windows", "centres"):
            # Before the background: in the middle of what the desktop leaves free.
            area = s.desktop.work_area()
            wait_until("the error box to be centred", lambda: centred(s, "Setup", area), timeout=5)
        page_shows(s, "the error box", "Setup")
        s.act(error, "OK", "Return")
        info = information_page(s, "InstallationInformationForm")
        assert s.tree.text(s.tree.control(info, "Information")) == ""
        assert "BackgroundForm" in s.tree.window_names()
        page_shows(s, "the information page", "InstallationInformationForm")
        leave_by_exit(s, info)


@needs()
def case_other_current_directory(desktop, program, data):
    """text.dat comes from the current directory, the other two files from
    the program's folder."""
    with wizard_on_desktop(desktop, program, data, files=FILES,
                           cwd_files={"text.dat": b"Text of the current directory",
                                      "install.dat": b"[POST]\ninstall1=x,y\n",
                                      "settings.dat": b"[Info]\nWindowTitle=Wrong\n"}) as s:
        station_run(s, TITLE, at=typical_checks(s, text="Text of the current directory"))


@needs()
def case_files_written_on_windows(desktop, program, data):
    """A Windows-1252 title, a text.dat saved as "Unicode" by Notepad and a
    Windows-1252 script read as their authors wrote them."""
    files = {"settings.dat": b"[Info]\r\nWindowTitle=Installation de Caf\xe9 Soci\xe9t\xe9\r\n",
             "text.dat": "\ufeffGrüße, don’t.\r\nЖ €".encode("utf-16-le"),
             "install.dat": b"[POST]\r\ninstall1=caf\xe9,x\r\n[COMMON]\r\ncaf\xe9=\x80 5\r\n"}
    with wizard_on_desktop(desktop, program, data, files=files) as s:
        def at(step, window):
            if step == "information":
                assert s.tree.text(s.tree.control(window, "Information")) == "Grüße, don’t.\nЖ €"
            if step == "progress":
                assert s.tree.text(s.tree.control(window, "Installation log")) == \
                    expected_log(s.folder.path, ["café,x", "€ 5"])
        station_run(s, "Installation de Café Société", at=at)


# A German product's folder: its own words German, and the wizard's too.
GERMAN_TITLE = "Flotten-Assistent"
GERMAN_FILES = {"settings.dat": f"[Info]\r\nWindowTitle={GERMAN_TITLE}\r\nLanguage=de\r\n".encode(),
                "text.dat": "Willkommen beim Assistenten.".encode(), "install.dat": SCRIPT}


def station_run_in_german(desktop, program, data):
    """The station run of a folder whose settings.dat chooses German: every
    text of the wizard's own German, as a screen reader reads it, on the
    pages, in the boxes and in the log; Exit refused once on the way."""
    with wizard_on_desktop(desktop, program, data, files=GERMAN_FILES, language="de") as s:
        texts = s.texts
        assert texts.continue_ != "Continue" and texts.question != "Are you sure you want to exit?"

        def at(step, window):
            if step == "information":
                s.act(window, texts.exit, f"alt+{texts.exit_key}")
                confirm = message_box(s, texts.confirm, "the confirmation", default=texts.yes)
                assert s.tree.message_text(confirm) == texts.question, s.tree.message_text(confirm)
                assert [b.name for b in s.tree.find_all(confirm, role="push button")] == [texts.yes, texts.no]
                s.act(confirm, texts.no, texts.no_key)
                closes(s, texts.confirm, "the confirmation")
                information_page(s, GERMAN_TITLE)
            if step == "progress":
                assert s.tree.text(s.tree.control(window, texts.log)) == texts.log_lines(s.folder.path,
                                                                                         STATION_ENTRIES)
        station_run(s, GERMAN_TITLE, at=at)


@needs("x11", "keys", once=True)
def case_station_run_in_german_x11(desktop, program, data):
    station_run_in_german(desktop, program, data)


@needs("wayland", "keys", "dialogs", once=True)
def case_station_run_in_german_wayland(desktop, program, data):
    station_run_in_german(desktop, program, data)


case_station_run_in_german_x11.__doc__ = case_station_run_in_german_wayland.__doc__ = station_run_in_german.__doc__


# Keyboards that write no Latin letter, each the one layout a user has
# (setxkbmap's name), under the wizard in the layout's language.
LAYOUTS_WITHOUT_LATIN = (("ar", "ara", "arabic"), ("he", "il", "hebrew"), ("th", "th", "thai"))


def access_keys_by_place(language, layout, desktop, program, data):
    """With a keyboard whose one layout writes no Latin letter, the access
    keys in brackets ("متابعة (&C)") answer Alt and the key where a US
    keyboard has that letter, as on Windows: Continue, then Exit on the
    installation type page, and Yes in its confirmation, which ends the run."""
    files = {**FILES, "settings.dat": f"[Info]\r\nWindowTitle={TITLE}\r\nLanguage={language}\r\n".encode()}
    with wizard_on_desktop(desktop, program, data, files=files, language=language, layout=layout) as s:
        texts = s.texts
        information_page(s, TITLE)
        s.key_at(f"alt+{texts.continue_key}")
        type_page(s, TITLE)
        s.key_at(f"alt+{texts.exit_key}")
        message_box(s, texts.confirm, "the confirmation", default=texts.yes)
        s.key_at(f"alt+{texts.yes_key}")
        ends_well(s)


def access_keys_by_place_on(language, layout):
    @needs("layouts", once=True)
    def case(desktop, program, data):
        access_keys_by_place(language, layout, desktop, program, data)
    case.__doc__ = access_keys_by_place.__doc__
    return case


for _language, _layout, _name in LAYOUTS_WITHOUT_LATIN:
    globals()[f"case_access_keys_by_place_{_name}"] = access_keys_by_place_on(_language, _layout)


def program_title(s):
    return s.folder.program_name.split(".")[0].capitalize()


def taskbar_check(s, front_name, what, twice=False):
    """One taskbar entry, named with the application title; activated as a
    click on its button does it (where the desktop can), it leaves the
    window in front where it is. twice: clicked again just as that window
    comes back, where the desktop can."""
    def entries():
        found = [w for w in s.desktop.windows() if not w.transient and not w.skip_taskbar]
        return found if len(found) == 1 else None
    entry, = wait_until(f"one taskbar entry on {what}", entries)
    assert same_caption(entry.caption, program_title(s)), f"{what}: the taskbar shows {entry.caption!r}"
    if not s.desktop.can("minimize"):
        return
    mark = s.desktop.activation_mark()
    s.desktop.activate(entry, twice=twice)

    def front():
        windows = s.desktop.windows()
        found = [w for w in windows if same_caption(w.caption, front_name) and w.handle != entry.handle]
        if len(found) == 1 and found[0].active:
            return windows, found[0]
        return No("active: " + (", ".join(repr(w.caption) for w in windows if w.active) or "none"))
    windows, window = wait_until(f"{front_name!r} active again on {what}", front,
                                 seen=lambda: s.desktop.activation_story(mark))
    handles = [w.handle for w in windows]  # topmost first
    assert handles.index(window.handle) < handles.index(entry.handle), f"{what}: the background came above"


def every_window(s, check):
    """Walks the station run, Exit refused once on the way, and checks each
    page and box as it comes: check(s, caption, what)."""
    def at(step, window):
        check(s, window.name if step != "completion" else "Setup", f"the {step} window")
        if step == "information":
            s.act(window, "Exit", "alt+x")
            confirm = message_box(s, "Confirm", "the confirmation box", "Yes")
            check(s, "Confirm", "the confirmation box")
            s.act(confirm, "No", "n")
            closes(s, "Confirm", "the confirmation")
            information_page(s, TITLE)
    station_run(s, TITLE, at=at)


@needs("taskbar")
def case_one_taskbar_entry(desktop, program, data):
    with wizard_on_desktop(desktop, program, data, files=FILES) as s:
        information_page(s, TITLE)
        if s.desktop.can("minimize"):
            # Minimised from the taskbar, then restored: the wizard comes back whole.
            background, = [w for w in s.desktop.windows() if not w.transient and not w.skip_taskbar]
            s.desktop.minimize(background)
            wait_until("the wizard to be minimised", lambda: s.desktop.window("Setup").minimized)
            taskbar_check(s, TITLE, "the information page, restored")
            assert not s.desktop.window(TITLE).minimized
            # The page's own minimize button, where its title bar has one
            # (openbox, KWin): the taskbar's button brings the page back in front.
            s.desktop.minimize(s.desktop.window(TITLE))
            taskbar_check(s, TITLE, "the information page, minimized on its own")
            assert not s.desktop.window(TITLE).minimized
            if s.desktop.can("activate twice"):
                # The background takes the keys back before the program has
                # seen the page take them: the page comes back once more.
                taskbar_check(s, TITLE, "the information page, its taskbar button clicked twice", twice=True)
        every_window(s, taskbar_check)


def centred(s, caption, area=None):
    """Whether the window's frame stands in the middle of the area (the
    screen by default), within 2 pixels (KWin centres a box on its page,
    itself centred, rounding each)."""
    ax, ay, area_width, area_height = area or (0, 0, *s.desktop.screen)
    x, y, width, height = s.desktop.window(caption).frame
    return abs(2 * (x - ax) + width - area_width) <= 4 and abs(2 * (y - ay) + height - area_height) <= 4


def centred_check(s, caption, what):
    """The window stands in the middle of the screen as a person sees it, frame
    counted, and (where the desktop tells the client area) the accessibility
    tree places it where it really is."""
    try:
        wait_until(f"{what} to be centred", lambda: centred(s, caption), timeout=5)
    except Timeout:
        raise AssertionError(f"{what}: frame at {s.desktop.window(caption).frame} on a {s.desktop.screen} screen")
    if not s.desktop.can("geometry"):
        return
    accessible = next(w for _, n, w in s.tree.windows() if n == caption and s.tree.active(w))
    x, y, width, height = s.desktop.window(caption).client
    ax, ay, aw, ah = s.tree.extents(accessible)
    if not s.desktop.extents_on_screen:
        ax, ay = ax + x, ay + y
    assert (aw, ah) == (width, height) and abs(ax - x) <= 1 and abs(ay - y) <= 1, \
        f"{what}: the accessibility tree places it at {(ax, ay, aw, ah)}, the screen at {(x, y, width, height)}"


@needs("windows", "centres")
def case_centred_on_screen(desktop, program, data):
    with wizard_on_desktop(desktop, program, data, files=FILES) as s:
        every_window(s, centred_check)


@needs("centres", "move")
def case_stays_where_moved(desktop, program, data):
    """Centred as it comes, the page then stays where the user moves it."""
    with wizard_on_desktop(desktop, program, data, files=FILES) as s:
        page = information_page(s, TITLE)
        centred_check(s, TITLE, "the information page")
        # As a person, who takes a moment to reach for the window.
        time.sleep(1.0)
        s.desktop.move(s.desktop.window(TITLE), 40, 30)
        wait_until("the page to be moved", lambda: not centred(s, TITLE))
        moved = s.desktop.window(TITLE).frame
        time.sleep(0.5)
        assert s.desktop.window(TITLE).frame == moved, \
            f"the page went from {moved} back to {s.desktop.window(TITLE).frame}"
        s.click(page, "Continue")
        type_page(s, TITLE)
        centred_check(s, TITLE, "the installation type page")


def foreign_libraries(mapped, folder):
    """The shared objects mapped from outside the folder that the list does
    not name."""
    listed = from_the_machine()
    return [path for path in mapped if ".so" in os.path.basename(path) and not path.startswith(folder + "/")
            and not listed.search(os.path.basename(path))]


# The C library's parts (its loader, libc, libm, ...; its iconv modules are
# told by their folder), which must come whole from one place.
C_RUNTIME = re.compile(r"^(ld-linux-[\w-]+\.so\.\d|ld-[\d.]+\.so"
                       r"|lib(c|m|dl|pthread|rt|resolv|util|anl)(\.so\.\d+|-[\d.]+\.so))$")


def library_name(path):
    """A library's name without its version, as two releases of it share it:
    libc for libc.so.6 and libc-2.31.so alike."""
    return re.sub(r"(-\d+\.\d+[\d.]*)?\.so(\.\d+)*$", "", os.path.basename(path))


def soname(path):
    """The name the loader knows a library by, as Debian names its files:
    libffi.so.7 for libffi.so.7.1.0. Two sonames of one library (libffi 7
    for the system's Mesa, 8 for ours) live side by side, as on any system."""
    return re.sub(r"^(.*?\.so(\.\d+)?)(\.\d+)*$", r"\1", os.path.basename(path))


def as_folder_files(mapped, folder):
    """Mapped paths with the memory files the launcher made (the kernel names
    each "/memfd:NAME (deleted)") as the folder's files they were made from:
    the wizard, which it unpacks, and our loader, which it runs from a copy
    where the folder keeps no execute bits."""
    loader = processor_of(folder).loader_name
    made = {f"/memfd:{loader} (deleted)": os.path.join(folder, "lib", "runtime", loader),
            "/memfd:Setup (deleted)": os.path.join(folder, "libexec", "Setup.zst")}
    return sorted({made.get(path, path) for path in mapped})


def runtimes_as_expected(mapped, folder, ours):
    """The C library mapped whole from one place: the folder's lib/runtime
    where ours names it (machines older than ours), else the system's;
    there, none of the system's copies of what it carries; the C++ runtime,
    linked into the program, mapped from nowhere; every other shared object
    from the folder or the system, and no library twice."""
    lib = os.path.join(folder, "lib")
    processor = processor_of(folder)
    system_libraries = processor.system_libraries
    mapped = as_folder_files(mapped, folder)
    objects = [path for path in mapped if ".so" in os.path.basename(path)]
    own = os.path.join(lib, "runtime") + "/"
    found = [path for path in objects if library_name(path) == "libc"]
    assert len(found) == 1, f"libc: {found}"
    pieces = [path for path in objects if C_RUNTIME.search(os.path.basename(path)) or "/gconv/" in path]
    if "runtime" in ours:
        assert found == [own + "libc.so.6"], f"libc from {found[0]}, not from the folder's lib/runtime"
        mixed = [path for path in pieces if not path.startswith(own)]
    else:
        assert found[0].startswith(system_libraries), f"libc from {found[0]}, not from the system"
        mixed = [path for path in pieces if not path.startswith(system_libraries)]
        mixed += [path for path in objects if path.startswith(own)]
    assert not mixed, f"libc from {os.path.dirname(found[0])}, with {mixed}"
    cxx = [path for path in objects if library_name(path) == "libstdc++"]
    assert not cxx, f"a C++ runtime mapped, where the program has its own inside: {cxx}"

    carried = {soname(name) for part in ours for name in os.listdir(os.path.join(lib, part))
               if os.path.isfile(os.path.join(lib, part, name))}
    inside = folder + "/"
    elsewhere = [path for path in objects if not path.startswith((inside, *system_libraries))]
    assert not elsewhere, f"shared objects neither from the folder nor from the system: {elsewhere}"
    shadowed = [path for path in objects if not path.startswith(inside) and soname(path) in carried]
    assert not shadowed, f"the system's copies of libraries the folder's {ours} carry: {shadowed}"
    every = [soname(path) for path in objects]
    twice = sorted({path for path in objects if every.count(soname(path)) > 1})
    assert not twice, f"two copies of one library: {twice}"


# Where no system Qt and no system font can be reached,
# on a medium that cannot be written: hides them in a mount namespace of the
# program's own, makes its folder read-only, and starts it through a link.
HIDE_SYSTEM = r"""
set -e
folder=$1; shift
for lib in /usr/lib/*/libQt6*.so.*; do [ -L "$lib" ] || mount --bind /dev/null "$lib"; done
for dir in /usr/lib/*/qt6; do
  [ -d "$dir" ] && mount -t tmpfs none "$dir"
done
mount -t tmpfs none /usr/share/fonts
mount --bind "$folder" "$folder" && mount -o remount,ro,bind "$folder"
"""
HIDDEN_SYSTEM = HIDE_SYSTEM + r"""
exec "$@"
"""
# The wizard started through a link in the current directory.
THROUGH_A_LINK = r"""
ln -s "$1/Setup" "$2/Setup"
exec unshare --mount --propagation private /bin/sh -c "$3" sh "$1" "$2/Setup"
"""



@needs()
def case_shipped_station_run(desktop, program, data):
    """The typical station run from the unpacked archive, where the system's
    Qt and fonts cannot be reached, from a deep read-only folder with spaces
    and non-ASCII letters in its path, through a link in another directory."""
    folder_name = os.path.join("Ünïcødé shipped folder", *["a deep folder of the medium"] * 9, "Setup")
    launcher = ["/bin/sh", "-c", THROUGH_A_LINK, "sh", "{folder}", "{cwd}", HIDDEN_SYSTEM]
    with wizard_on_desktop(desktop, program, data, files=FILES, shipped=True, folder_name=folder_name,
                           cwd_files={"text.dat": TEXT}, launcher=launcher) as s:
        assert len(s.folder.path) > 260
        checks = typical_checks(s)

        def at(step, window):
            checks(step, window)
            if step == "progress":
                loads_from_the_folder(s)
                known_by_its_own_name(s)
        station_run(s, TITLE, at=at)
        output = s.run.output()
        assert "qt.qpa" not in output and "Could not" not in output, output

        # setupcheck, shipped beside it, previews the folder in the same conditions.
        pictures = os.path.join(s.folder.tmp, "preview")
        preview = subprocess.run(["unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", HIDDEN_SYSTEM,
                                  "sh", s.folder.path, os.path.join(s.folder.path, "setupcheck"), "--preview", pictures,
                                  s.folder.path], env=s.desktop.env, capture_output=True, text=True, timeout=60)
        assert preview.returncode == 0, preview.stderr
        assert sorted(os.listdir(pictures)) == ["1-information.png", "2-installation-type.png", "3-progress.png",
                                                "4-completed.png"], os.listdir(pictures)


# A title outside Latin-1, which the ICCCM's STRING cannot hold.
WIDE_TITLE = "Мастер «Флот» 船队 — Fleet"


@needs("icccm names", "windows", "keys", "clicks", once=True)
def case_shipped_window_names(desktop, program, data):
    """On X11, every window of the shipped folder's, each page and box,
    carries its caption as its ICCCM names too (WM_NAME, WM_ICON_NAME),
    which window managers and tools that predate EWMH read (twm, xdotool
    search --name): the error box, the information page, the confirmation,
    the installation type and progress pages, the completion message; a
    title outside Latin-1 as well."""
    def named(s, what):
        windows = s.desktop.windows()
        assert windows, f"{what}: no window listed"
        for window in windows:
            names = s.desktop.icccm_names(window)
            assert names == (window.caption, window.caption), \
                f"{what}: {window.caption!r} has WM_NAME and WM_ICON_NAME {names}"

    with wizard_on_desktop(desktop, program, data, files={**FILES, "text.dat": None}, shipped=True) as s:
        message_box(s, "Setup", "the error box")
        named(s, "the error box")
        s.key("Return")
        info = information_page(s, "InstallationInformationForm")
        named(s, "the information page")
        s.act(info, "Exit", "alt+x")
        message_box(s, "Confirm", "the confirmation", default="Yes")
        named(s, "the confirmation")
        s.key("Escape")
        info = back_in_front(s, "InstallationInformationForm")
        s.act(info, "Continue", "Return")
        page = type_page(s, TITLE)
        named(s, "the installation type page")
        choose(s, page, STATION)
        s.act(page, "Continue", "Return")
        page = progress_page(s, TITLE)
        named(s, "the progress page")
        s.click(page, "Exit")
        message_box(s, "Setup", "the completion message")
        named(s, "the completion message")
        s.key("Return")
        ends_well(s)
        s.folder.write(s.folder.path, {"settings.dat": f"[Info]\r\nWindowTitle={WIDE_TITLE}\r\n".encode(),
                                       "text.dat": TEXT})
        run = s.started()
        information_page(run, WIDE_TITLE)
        named(run, "the information page, its title outside Latin-1")
        assert run.desktop.window(WIDE_TITLE) is not None, run.desktop.windows()


def known_by_its_own_name(s):
    """The taskbar groups the wizard's windows under the program's own name
    (the file's, up to its first full stop), where the desktop tells it: not
    the dynamic loader's, which the launcher starts the wizard through."""
    if not s.desktop.can("windows"):
        return
    stem = s.folder.program_name.split(".")[0].lower()
    for window in s.desktop.windows():
        named = s.desktop.application(window)
        assert named is None or named.lower() == stem, f"{window.caption!r} is grouped under {named!r}"


def loads_from_the_folder(s):
    """The running wizard is the folder's program, with its Qt inside: it has
    mapped its libraries and font from the shipped folder, and from outside
    it only what the packaging list leaves to the machine; every library in
    lib/ is in use; no Qt of another's is started, and no GL (the list names none)."""
    mapped = as_folder_files(s.run.mapped_files(), s.folder.path)
    # (The display server's shared images are memory files.)
    memory_files = [path for path in mapped if path.startswith("/memfd:") and ".so" in path]
    assert not memory_files, f"libraries in memory files: {memory_files}"
    foreign = foreign_libraries(mapped, s.folder.path)
    assert not foreign, f"libraries from outside the folder: {foreign}"
    assert os.path.join(s.folder.path, "libexec", "Setup.zst") in mapped, "the wizard is not the folder's"
    qt = [path for path in mapped if os.path.basename(path).startswith("libQt6")]
    assert not qt, f"a Qt library mapped, where the program has its own inside: {qt}"
    assert os.path.join(s.folder.path, "fonts", "LiberationSans-Regular.ttf") in mapped, \
        f"the pages are not drawn with the shipped font: {[p for p in mapped if 'font' in p.lower()]}"
    # lib/runtime is for machines older than this one: not loaded here.
    runtimes_as_expected(mapped, s.folder.path, ours=())
    folder_libraries_as_expected(s, mapped)


def folder_libraries_as_expected(s, mapped):
    """Every library of the folder's lib/ in use, but those the wizard loads
    only as it starts on Wayland, which it leaves unread on X11."""
    lib = os.path.join(s.folder.path, "lib")
    wayland = on_wayland_alone() if s.desktop.can("x11") else set()
    loaded = {name for name in os.listdir(lib) if ".so" in name and os.path.join(lib, name) in mapped}
    shipped = {name for name in os.listdir(lib) if ".so" in name}
    assert loaded == shipped - wayland, \
        f"shipped and not loaded: {sorted(shipped - wayland - loaded)}; loaded on X11: {sorted(loaded & wayland)}"


@needs("close")
def case_close_box_of_each_page(desktop, program, data):
    with wizard_on_desktop(desktop, program, data, files=FILES) as s:
        information_page(s, TITLE)
        s.close_window(TITLE)
        type_page(s, TITLE)
        s.close_window(TITLE)
        page = progress_page(s, TITLE)
        assert s.tree.text(s.tree.control(page, "Installation log")) == expected_log(s.folder.path, [])
        s.close_window(TITLE)
        never_shows(s, "OK")
        ends_well(s)


@needs("close")
def case_close_box_of_each_box(desktop, program, data):
    """A box's close box: the error box's lets the run go on; the
    confirmation's answers cancel, so the page stays; the completion
    message's ends the run as OK does."""
    with wizard_on_desktop(desktop, program, data, files={**FILES, "text.dat": None}) as s:
        message_box(s, "Setup", "the error box")
        s.close_window("Setup")
        info = information_page(s, "InstallationInformationForm")
        s.act(info, "Exit", "alt+x")
        message_box(s, "Confirm", "the confirmation", default="Yes")
        s.close_window("Confirm")
        closes(s, "Confirm", "the confirmation")
        info = back_in_front(s, "InstallationInformationForm")
        stays(s, info)
        s.act(info, "Continue", "Return")
        page = type_page(s, TITLE)
        choose(s, page, STATION)
        s.act(page, "Continue", "Return")
        page = progress_page(s, TITLE)
        s.click(page, "Exit")
        message_box(s, "Setup", "the completion message")
        s.close_window("Setup")
        ends_well(s)


@needs("keys")
def case_escape_on_each_page(desktop, program, data):
    with wizard_on_desktop(desktop, program, data, files=FILES) as s:
        info = information_page(s, TITLE)
        s.key("Escape")
        stays(s, info)
        s.key("Return")
        page = type_page(s, TITLE)
        s.tree.wait_focus(s.tree.control(page, STATION), "the station choice to have the focus")
        s.key("Escape")
        stays(s, page)
        s.key("space")
        wait_until("the station choice to be checked", lambda: s.tree.checked(s.tree.control(page, STATION)))
        s.key("Return")
        page = progress_page(s, TITLE)
        s.tree.wait_focus(s.tree.control(page, "Installation log"), "the log to have the focus")
        s.key("Escape")
        stays(s, page)
        assert "Setup" not in s.tree.window_names()
        s.key("alt+x")
        message_box(s, "Setup", "the completion message")
        s.key("Return")
        ends_well(s)


def preloaded(name, variable):
    """The environment that preloads the harness's library name (built where
    the environment's variable says) into the program; the sanitizers'
    runtime then no longer stands first, which they allow."""
    library = os.environ.get(variable)
    assert library and os.path.exists(library), f"no {name} library built ({library!r})"
    sanitizers = os.environ.get("ASAN_OPTIONS")
    return {"LD_PRELOAD": library,
            "ASAN_OPTIONS": (sanitizers + ":" if sanitizers else "") + "verify_asan_link_order=0"}


def slow_frames():
    return preloaded("slow_frames", "SETUP_SLOW_FRAMES")


def station_run_then_exit(s, env):
    """The station run, then the exit confirmed from the information page of
    a second run started with env, each to a clean end; that second run."""
    station_run(s, TITLE)
    run = s.started(env=env)
    try:
        leave_by_exit(run, information_page(run, TITLE))
    finally:
        run.run.end()
    return run


# How long the wizard waits for a window's last frame at most
# (toolkit/wayland/WaylandFrames.cpp): a compositor keeping the answer back longer
# lets the window go unanswered.
FRAME_PATIENCE_MS = 1000


def left_unanswered(run):
    """The windows that slow_frames saw leave the screen with their last
    frame unanswered, sooner than the wizard's wait gives up: the ages of
    those frames, in milliseconds."""
    ages = [int(age) for age in re.findall(r"^slow_frames: a window left with its frame unanswered after (\d+) ms$",
                                          run.run.output(), re.M)]
    return [age for age in ages if age < FRAME_PATIENCE_MS]


@needs("wayland")
def case_frames_answered_slowly(desktop, program, data):
    """Qt's Wayland event thread lingering in each frame callback it
    handles, on the Wayland client the build carries (lib/setup) and the
    wizard's wait for each window's last frame on, as it is for other
    clients: the pages, the boxes and the background leave the screen only
    once their last frames are answered, and the program walks the station
    run, and the exit confirmed from the information page, to a clean end."""
    env = {**slow_frames(), "SETUP_FRAME_WAIT": "on"}
    with wizard_on_desktop(desktop, program, data, files=FILES, env=env) as s:
        information_page(s, TITLE)
        client = [path for path in s.run.mapped_files() if os.path.basename(path).startswith("libQt6WaylandClient.so")]
        own = os.path.join(os.path.dirname(s.folder.path), "lib", "setup", "libQt6WaylandClient.so.6")
        assert client == [own], f"the program runs on {client}, not the build's own Wayland client {own}"
        run = station_run_then_exit(s, env)
        for each in (s, run):
            assert not left_unanswered(each), f"windows left with their last frames unanswered after " \
                f"{left_unanswered(each)} ms:\n{each.run.output()[-3000:]}"


@needs("wayland")
def case_shipped_frames_answered_slowly(desktop, program, data):
    """frames_answered_slowly on the shipped folder, with the wizard's wait
    for each window's last frame switched off: the folder's own Qt Wayland
    client handles a frame callback and destroys it under one lock, so
    nothing is left to meet halfway."""
    env = {**slow_frames(), "SETUP_FRAME_WAIT": "off"}
    with wizard_on_desktop(desktop, program, data, files=FILES, shipped=True, env=env) as s:
        station_run_then_exit(s, env)


@needs("wayland")
def case_wayland_threads_woken_late(desktop, program, data):
    """Qt's Wayland event threads woken a second late from each wait, on the
    Wayland client the build carries (lib/setup): the station run still ends
    as its last window goes. A thread told to quit before it took up the read
    prepared for it left that read standing, and the other thread's next
    read of the display, with the program's end, waited for it for good."""
    with wizard_on_desktop(desktop, program, data, files=FILES, env=preloaded("late_wakes", "SETUP_LATE_WAKES")) as s:
        station_run(s, TITLE)


@needs("wayland")
def case_shipped_wayland_threads_woken_late(desktop, program, data):
    """wayland_threads_woken_late on the shipped folder, whose Qt Wayland
    client is built into the program."""
    with wizard_on_desktop(desktop, program, data, files=FILES, shipped=True,
                           env=preloaded("late_wakes", "SETUP_LATE_WAKES")) as s:
        station_run(s, TITLE)


def bar_holds_caption_and_close_box(path, frame, content_height, side=None):
    """Whether the title bar at the top of frame, in the picture at path,
    holds its caption centred and one close box at an end ("left" or
    "right" where side says), and nothing else (else No, saying what it
    holds)."""
    width, _, pixels = read_png(path)
    x, y, w, h = frame
    bar = h - content_height  # with the frame below the content, where there is one
    rows = range(y + 3, y + bar - 4)
    # The bar's own colour: the commonest along its middle row.
    middle = [pixels[(y + bar // 2) * width + column] for column in range(x, x + w)]
    plain = max(set(middle), key=middle.count)
    # Columns with anything else on them, the round corners and side frames left out.
    inked = [column for column in range(x + 10, x + w - 10)
             if any(pixels[row * width + column] != plain for row in rows)]
    runs = []
    for column in inked:
        if runs and column - runs[-1][1] <= 8:
            runs[-1][1] = column
        else:
            runs.append([column, column])
    if len(runs) != 2:
        return No(f"the title bar holds {len(runs)} things, at columns {runs} of {x}..{x + w}")
    box = runs[0] if runs[0][0] - x < bar else runs[1]
    if box[1] - x > bar and x + w - box[0] > bar:
        return No(f"no close box at an end of the bar: {runs} of {x}..{x + w}")
    if side is not None and (box is runs[0]) != (side == "left"):
        return No(f"the close box {box} is not at the {side} end of {x}..{x + w}")
    caption = runs[1] if box is runs[0] else runs[0]
    if abs((caption[0] + caption[1]) / 2 - (x + w / 2)) > 3:
        return No(f"the caption {caption} is not centred on {x + w / 2}")
    return True


def own_title_bar(s, window, caption, what, side=None):
    """The window's title bar in a picture, where the program draws it: its
    caption centred, and one close box at an end of the bar (side: which);
    no minimize or maximize button. As a user waits for the window to be
    drawn. The picture is kept where SETUP_PICTURES says."""
    path = os.path.join(s.folder.tmp, f"{what}.png")

    def shows():
        s.desktop.screenshot(path)
        return bar_holds_caption_and_close_box(path, s.desktop.window(caption).frame, s.tree.extents(window)[3],
                                               side)
    s.wait(f"the {what}'s title bar to show its caption and a close box alone", shows, timeout=10)
    keep = os.environ.get("SETUP_PICTURES")
    if keep:
        os.makedirs(keep, exist_ok=True)
        shutil.copy(path, os.path.join(keep, f"{s.desktop.name}-{what.replace(' ', '-')}.png"))


@needs("own title bars", "windows", "pictures")
def case_shipped_own_title_bars(desktop, program, data):
    """Where the compositor draws no title bars (GNOME Shell, weston), each
    page and box carries the program's own: its caption and a close box
    alone."""
    with wizard_on_desktop(desktop, program, data, files=FILES, shipped=True) as s:
        info = information_page(s, TITLE)
        own_title_bar(s, info, TITLE, "information page")
        s.act(info, "Exit", "alt+x")
        confirm = message_box(s, "Confirm", "the confirmation", default="Yes")
        own_title_bar(s, confirm, "Confirm", "confirmation")
        s.act(confirm, "No", "Escape")
        closes(s, "Confirm", "the confirmation")
        info = back_in_front(s)
        s.act(info, "Continue", "alt+c")
        page = type_page(s, TITLE)
        choose(s, page, STATION)
        own_title_bar(s, page, TITLE, "installation type page")
        s.act(page, "Continue", "Return")
        page = progress_page(s, TITLE)
        own_title_bar(s, page, TITLE, "progress page")
        s.click(page, "Exit")
        box = message_box(s, "Setup", "the completion message")
        own_title_bar(s, box, "Setup", "completion message")
        s.act(box, "OK", "Return")
        ends_well(s)


@needs("gnome session", "own title bars", "windows", "pictures")
def case_shipped_close_box_where_gnome_puts_it(desktop, program, data):
    """On GNOME, the close box stands on the side GNOME's button layout
    names, as the desktop's settings portal tells it: the left here."""
    layout = {"org.gnome.desktop.wm.preferences": {"button-layout": "close:appmenu"}}
    with wizard_on_desktop(desktop, program, data, files=FILES, shipped=True, settings=layout) as s:
        info = information_page(s, TITLE)
        own_title_bar(s, info, TITLE, "information page with the close box on the left", side="left")
        leave_by_exit(s, info)


@needs("taskbar")
def case_renamed_program(desktop, program, data):
    """Renamed by the people who ship it, the program is known by its new
    name: on the taskbar, and as the completion message's caption."""
    with wizard_on_desktop(desktop, program, data, program_name="MYSETUP.run", files=FILES) as s:
        def at(step, window):
            if step == "information":
                taskbar_check(s, TITLE, "the information page")
        station_run(s, TITLE, caption="Mysetup", at=at)


@needs("geometry")
def case_high_dpi(desktop, program, data):
    """At QT_SCALE_FACTOR=2 each page is twice its size: the pages scale
    whole."""
    with wizard_on_desktop(desktop, program, data, files=FILES, env={"QT_SCALE_FACTOR": "2"},
                           screen=(1600, 1200)) as s:
        def at(step, window):
            if step != "completion":
                size = s.desktop.window(TITLE).client[2:]
                assert size == (766, 510), f"the {step} page: {size}"
        station_run(s, TITLE, at=at)


@needs("pictures", "scale")
def case_crisp_at_scale_2(desktop, program, data):
    """At a scale of 2, the page is drawn at the screen's own resolution: not
    a page of half the pixels scaled up (where every pixel of the picture
    would be one of a 2 x 2 block)."""
    with wizard_on_desktop(desktop, program, data, files=FILES, scale=2) as s:
        page = information_page(s, TITLE)
        path = page_shows(s, "the information page at a scale of 2")
        width, height, pixels = read_png(path)
        assert (width, height) == (2 * s.desktop.screen[0], 2 * s.desktop.screen[1]), (width, height)
        # The page's text, in the middle of the screen.
        blocks = uniform = 0
        for y in range(height // 2 - 200, height // 2 + 200, 2):
            for x in range(width // 2 - 300, width // 2 + 300, 2):
                block = {pixels[y * width + x], pixels[y * width + x + 1], pixels[(y + 1) * width + x],
                         pixels[(y + 1) * width + x + 1]}
                if len(block) > 1 or pixels[y * width + x] != pixels[y * width + x - 1]:
                    blocks += 1
                    uniform += len(block) == 1
        assert blocks > 100 and uniform < 0.9 * blocks, f"{uniform} of {blocks} edge blocks are 2 x 2 copies"
        leave_by_exit(s, page)


@needs("x11", "keys", once=True)
def case_shipped_display_fallbacks(desktop, program, data):
    """A platform that cannot work falls back to one that can; where none
    can, one line on standard error and exit status 1, no core dump."""
    with wizard_on_desktop(desktop, program, data, files=FILES, shipped=True) as s:
        leave_by_exit(s)
        runtime = s.desktop.env["XDG_RUNTIME_DIR"]
        system_qt = f"/usr/lib/{processor_of(s.folder.path).triplet}/qt6/plugins"
        for env in ({"QT_QPA_PLATFORM": "wayland"},  # as many Wayland users set it, here on X11 alone
                    {"WAYLAND_DISPLAY": "wayland-gone"},  # a session whose socket is gone
                    {"WAYLAND_DISPLAY": os.path.join(runtime, "not-a-socket")},
                    {"QT_QPA_PLATFORM": "no such platform; !"},
                    {"QT_PLUGIN_PATH": system_qt,  # another Qt's plugins
                     "QT_QPA_PLATFORM_PLUGIN_PATH": f"{system_qt}/platforms"}):
            run = s.started(env=env)
            try:
                leave_by_exit(run)  # the wizard, on X11 all the same
                assert run.run.output() == "", f"{env}: {run.run.output()}"
            finally:
                run.run.end()

        # No display that can be opened: the one line.
        for env, said in (({"DISPLAY": ""}, "(WAYLAND_DISPLAY is not set, DISPLAY is not set)"),
                          ({"DISPLAY": ":4242"}, 'DISPLAY ":4242": no X server takes a connection there'),
                          ({"DISPLAY": ":4242", "WAYLAND_DISPLAY": "wayland-gone"},
                           'WAYLAND_DISPLAY "wayland-gone": no such socket'),
                          ({"DISPLAY": "", "QT_QPA_PLATFORM": "wayland"}, "WAYLAND_DISPLAY is not set: no such socket")):
            environment = {key: value for key, value in {**s.desktop.env, **env}.items() if value != ""}
            ended = subprocess.run(["/bin/sh", "-c", 'ulimit -c unlimited; exec "$0"', s.folder.program],
                                   cwd=s.folder.path, env=environment, capture_output=True, text=True, timeout=60)
            assert ended.returncode == 1, f"{env}: exit status {ended.returncode}: {ended.stderr}"
            lines = ended.stderr.splitlines()
            assert len(lines) == 1 and lines[0].startswith("Setup: no display: neither a Wayland nor an X11 "
                                                           "display could be opened (") and said in lines[0], \
                f"{env}: {ended.stderr!r}"
            assert not [name for name in os.listdir(s.folder.path) if name.startswith("core")]


@needs(once=True)
def case_shipped_in_other_locales(desktop, program, data):
    """The shipped folder's ICU holds no locale data: under any locale the
    wizard shows and runs as under en_US, and says nothing on the terminal."""
    with wizard_on_desktop(desktop, program, data, files=FILES, shipped=True) as s:
        leave_by_exit(s)
        for locale in ("tr_TR.UTF-8", "ja_JP.UTF-8", "ar_EG.UTF-8", "C", "xx_YY.FOO"):
            run = s.started(env={"LANG": locale, "LC_ALL": locale})
            try:
                station_run(run, TITLE, at=typical_checks(run))
                assert run.run.output() == "", f"{locale}: {run.run.output()}"
            finally:
                run.run.end()


def without_execute_bits(folder):
    """As a FAT stick mounted with showexec, or a disc without Rock Ridge,
    shows the folder: no file keeps an execute bit."""
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if not os.path.islink(path):
                os.chmod(path, os.stat(path).st_mode & ~0o111)


def loader_of(program):
    """The dynamic loader a program names (its PT_INTERP)."""
    out = subprocess.run(["readelf", "-l", program], capture_output=True, text=True, check=True).stdout
    return re.search(r"\[Requesting program interpreter: (.*)\]", out).group(1)


# A medium's folder with blanks, quotes, a dollar sign, a line break and
# letters beyond ASCII in its name.
AWKWARD_FOLDER = "STICK \"Fleet\" 'v2' $HOME\nÜber"


@needs(once=True)
def case_shipped_from_a_medium_without_execute_bits(desktop, program, data):
    """The shipped folder on a medium that keeps no execute bits: started by
    its autorun.sh from another directory, the way the desktop's autorun
    prompt starts it (/bin/sh autorun.sh from the medium's top), through a
    link to the script, and through the dynamic loader directly; then
    renamed. Each time the data files come from the program's folder, and
    the program is known by its own name."""
    with wizard_on_desktop(desktop, program, data, files=FILES, shipped=True, folder_name=AWKWARD_FOLDER,
                           cwd_files={"text.dat": b"Not this one"}) as s:
        leave_by_exit(s)  # the case's own run, before the bits go
        without_execute_bits(s.folder.path)
        autorun = os.path.join(s.folder.path, "autorun.sh")
        link = os.path.join(s.folder.cwd, "start-the-wizard")
        os.symlink(autorun, link)
        for what, command, cwd in (
                ("sh autorun.sh from another directory", ["/bin/sh", autorun], s.folder.cwd),
                ("the desktop's autorun prompt", ["/bin/sh", "autorun.sh"], s.folder.path),
                ("a link to autorun.sh", ["/bin/sh", link], s.folder.cwd),
                ("the dynamic loader", [loader_of(s.folder.program), s.folder.program], s.folder.path)):
            run = s.started(command=command, cwd=cwd)
            try:
                station_run(run, TITLE, at=typical_checks(run))
                assert run.run.output() == "", f"{what}: {run.run.output()}"
            finally:
                run.run.end()
        # Renamed by the people who ship it: found all the same, and known by its new name.
        os.rename(s.folder.program, os.path.join(s.folder.path, "MYSETUP.run"))
        run = s.started(command=["/bin/sh", autorun], cwd=s.folder.cwd)
        try:
            station_run(run, TITLE, caption="Mysetup")
        finally:
            run.run.end()


# A medium mounted to allow no programs at all (noexec), with the shipped
# folder on it; autorun.sh started as the desktop does.
ON_A_NOEXEC_MEDIUM = r"""
set -e
medium=$(mktemp -d)
mount -t tmpfs -o noexec none "$medium"
cp -r "$1" "$medium/$2"
cd "$medium/$2"
/bin/sh autorun.sh && status=0 || status=$?
exit $status
"""


@needs("x11", "keys", once=True)
def case_shipped_autorun_refusals(desktop, program, data):
    """Where autorun.sh cannot start the wizard it says why in one line,
    with exit status 1, and runs nothing else: a medium that allows no
    programs, a folder with no program, a folder with two."""
    with wizard_on_desktop(desktop, program, data, files=FILES, shipped=True, folder_name=AWKWARD_FOLDER) as s:
        leave_by_exit(s)

        def autorun(command, expected, teller="autorun.sh"):
            """One line on standard error and exit status 1; and, since the
            desktop has a dialog tool (zenity, which GNOME's mutter brings),
            the same line in a box, for a person who started it from the
            desktop's prompt, which the case closes as that person would."""
            started = subprocess.Popen(command, env=s.desktop.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                       text=True, start_new_session=True)
            try:
                if shutil.which("zenity"):
                    zenity = wait_until("the box", lambda: subprocess.run(
                        ["pgrep", "-s", str(started.pid), "zenity"], capture_output=True, text=True).stdout.split())
                    tree = AccessibilityTree(s.desktop, int(zenity[0]))
                    # GTK's own extents differ from its X window's: keys need only the focus.
                    shown = tree.wait_window(None, "the box saying what is wrong",
                                             ready=lambda box: s.desktop.in_front(box.name))
                    assert expected in " ".join(label.name for label in tree.find_all(shown, role="label")), \
                        [label.name for label in tree.find_all(shown, role="label")]
                    s.key("Return")
                _, stderr = started.communicate(timeout=60)
            finally:
                if started.poll() is None:
                    os.killpg(started.pid, signal.SIGKILL)
            lines = stderr.splitlines()
            assert started.returncode == 1 and len(lines) == 1 and lines[0].startswith(f"{teller}: ") \
                and expected in lines[0], f"{command[-1]}: {started.returncode} {stderr!r}"

        autorun(["unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", ON_A_NOEXEC_MEDIUM, "sh",
                 s.folder.path, "STICK"], "does not allow programs to run: copy the folder to the disk")
        script = os.path.join(s.folder.path, "autorun.sh")
        # A folder unpacked in part: the launcher says what is missing, the same way.
        programs = os.path.join(s.folder.path, "libexec")
        os.rename(programs, programs + ".away")
        autorun(["/bin/sh", script], "has no libexec/Setup (No such file or directory): unpack the whole archive",
                teller="Setup")
        os.rename(programs + ".away", programs)
        # The wizard cut short, as by a copy that failed.
        packed = os.path.join(programs, "Setup.zst")
        os.rename(packed, packed + ".away")
        with open(packed + ".away", "rb") as whole, open(packed, "wb") as cut:
            cut.write(whole.read(os.path.getsize(packed + ".away") // 2))
        autorun(["/bin/sh", script], "libexec/Setup.zst (it is cut short): unpack the whole archive again",
                teller="Setup")
        os.replace(packed + ".away", packed)
        other = os.path.join(s.folder.path, "Tool")
        subprocess.run(["cp", s.folder.program, other], check=True)
        autorun(["/bin/sh", script], "two programs stand in")
        os.remove(other)
        os.remove(s.folder.program)
        autorun(["/bin/sh", script], "no program stands in")




@needs(once=True)
def case_shipped_for_another_processor(desktop, program, data):
    """On a machine of another processor (a Debian 11 root of the other
    architecture, whose own programs run there), autorun.sh says in one line
    which processor the folder is for and what the machine runs, where the
    shell would say "Exec format error"; it tells by the loaders the machine
    has, as a 32-bit system on a 64-bit kernel has only its own."""
    processor = processor_of(os.path.dirname(program))
    # The first other of packaging/processors.txt, as the build chose its root.
    other = next(p for p in processors() if p.debian != processor.debian)
    root = debian_root.make("bullseye", other.debian)
    with wizard_on_desktop(desktop, program, data, files=FILES, shipped=True) as s:
        leave_by_exit(s)
        quiet = {key: value for key, value in s.desktop.env.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        ran = debian_root.run(root, ["/bin/sh", "autorun.sh"], quiet, cwd=s.folder.path)
        assert ran.returncode == 1 and ran.stderr == (f"autorun.sh: this folder is for {processor.description} "
                                                      f"Linux; this machine runs {other.description} programs\n"), \
            f"{ran.returncode} {ran.stderr!r}"


# -- the shipped folder on other Debian releases ----------------------------

# Each release's root (scripts/make_root.sh), and the folders of the shipped
# lib/ whose runtime the folder's launcher must choose there: its own C
# library where the machine's glibc is older than ours.
RELEASES = {
    "bullseye": ("runtime",),  # Debian 11: glibc 2.31
    "trixie": (),  # Debian 13: glibc 2.41
}
# Data files written on Windows in the code page of a user's language, who
# reads them under that locale: the locale, the code page, the title, the
# text, an install entry and its [COMMON] value.
CODE_PAGES = (
    ("de_DE.UTF-8", "cp1252", "Größter Übungsassistent für Äpfel",
     "Grüße aus Köln: „Maß“ – 5 €\r\nÖl, Ärger, Übermut.", "core,Grundlagen für Öfen", "Kopiert nach C:\\Büro"),
    ("ru_RU.UTF-8", "cp1251", "Мастер установки «Флот»",
     "Добро пожаловать!\r\nЁлка, № 5, щётка — ещё.", "core,Основные файлы", "Скопировано в C:\\Флот"),
)
PREVIEWS = ["1-information.png", "2-installation-type.png", "3-progress.png", "4-completed.png"]


def previews_in_root(root, s, name, env, what):
    """The folder's setupcheck, run in root, previews each page quietly into
    the folder's work folder name."""
    pictures = os.path.join(s.folder.tmp, name)
    previewed = debian_root.run(root, [os.path.join(s.folder.path, "setupcheck"), "--preview", pictures,
                                       s.folder.path], env)
    assert previewed.returncode == 0 and previewed.stderr == "", \
        f"{what}: setupcheck --preview: {previewed.returncode} {previewed.stderr!r}"
    assert sorted(os.listdir(pictures)) == PREVIEWS, os.listdir(pictures)


# A share as GNOME Files mounts it (gvfs names it with colons), in a folder
# whose name holds what the dynamic loader reads in its lists of folders and
# in the files it opens: ';' ends a folder, $ORIGIN and its like are variables.
SHARE_FOLDER = os.path.join("smb-share:server=files,share=setup", "Fleet; $ORIGIN $LIB $PLATFORM")


def in_root(release, desktop, program, data):
    """The shipped folder in a root of that release, on this machine's
    desktop: the station run started each way a user starts it (from a
    medium without execute bits too), saying nothing on the terminal; the C
    library the launcher chose, whole; the data files in the
    code page of the user's language, from a folder on a share; setupcheck's
    check and preview."""
    processor = processor_of(os.path.dirname(program))
    root = debian_root.make(release, processor.debian)
    enter = debian_root.launcher(root)
    ours = RELEASES[release]

    def runtimes(run):
        mapped = debian_root.as_seen_inside(root, run.run.mapped_files())
        runtimes_as_expected(mapped, run.folder.path, ours)
        return mapped

    def walked(run, what, title=TITLE, at=None):
        checks = at or typical_checks(run)

        def checked(step, window):
            checks(step, window)
            if step == "progress":
                runtimes(run)
                known_by_its_own_name(run)
        try:
            station_run(run, title, at=checked)
        except AssertionError as error:
            raise AssertionError(f"{what}: {error}; the program said: {run.run.output()[-3000:]}") from error
        finally:
            run.run.end()
        assert run.run.output() == "", f"{what}: {run.run.output()}"

    with wizard_on_desktop(desktop, program, data, files=FILES, shipped=True, cwd_files={"text.dat": TEXT},
                           launcher=enter) as s:
        walked(s, "by its full path from another directory")
        # A kernel older than our C library runs on, as setarch makes uname
        # tell one: one line, status 1. (Not under emulation: qemu has no
        # vDSO to tell the root's own loader the true kernel, so that loader
        # sees the old one first and refuses itself.)
        if "runtime" in ours and processor.name == platform.machine():
            older = debian_root.run(root, ["setarch", processor.name, "--uname-2.6", s.folder.program],
                                    s.desktop.env, cwd=s.folder.path)
            assert older.returncode == 1 and re.fullmatch(
                rf"Setup: this machine's kernel \(2\.6\.[^)]*\) is older than {re.escape(processor.oldest_kernel)}, "
                r"the oldest the wizard's C library runs on\n", older.stderr), f"{older.returncode} {older.stderr!r}"
        link = os.path.join(s.folder.cwd, "Fleet setup")
        os.symlink(s.folder.program, link)
        for what, command, cwd in (("./Setup in its folder", ["./Setup"], s.folder.path),
                                   ("the desktop's autorun prompt", ["/bin/sh", "autorun.sh"], s.folder.path),
                                   ("a link in another directory", [link], s.folder.cwd)):
            walked(s.started(command=[*enter, *command], cwd=cwd), what)
        # From a medium that keeps no execute bits, as autorun.sh starts it
        # there: where our loader runs, the launcher starts it from memory.
        executable = [os.path.join(top, name) for top, _, names in os.walk(s.folder.path) for name in names
                      if os.access(os.path.join(top, name), os.X_OK)]
        without_execute_bits(s.folder.path)
        if "runtime" in ours and processor.name != platform.machine():
            # Under qemu's emulation (7.2), which answers execveat with
            # ENOSYS: the launcher chose the copy in memory, and says that
            # the start failed, in one line.
            quiet = {key: value for key, value in s.desktop.env.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
            started = debian_root.run(root, ["/bin/sh", "autorun.sh"], quiet, cwd=s.folder.path)
            assert started.returncode == 1 and started.stderr == (
                f"Setup: cannot start {s.folder.path}/libexec/Setup.zst through {s.folder.path}/lib/runtime/"
                f"{processor.loader_name}: Function not implemented\n"), f"{started.returncode} {started.stderr!r}"
        else:
            walked(s.started(command=[*enter, "/bin/sh", "autorun.sh"], cwd=s.folder.path), "without execute bits")
        for path in executable:
            os.chmod(path, os.stat(path).st_mode | 0o111)

        s.folder.move(SHARE_FOLDER)
        for locale, code_page, title, text, entry, common in CODE_PAGES:
            s.folder.write(s.folder.path, {
                "settings.dat": f"[Info]\r\nWindowTitle={title}\r\n".encode(code_page),
                "text.dat": text.encode(code_page),
                "install.dat": f"[POST]\r\ninstall1={entry}\r\n[COMMON]\r\ncore={common}\r\n".encode(code_page)})
            # As a session that sets LANG alone: no LC_* of the desktop's (empty is unset to glibc and the wizard).
            env = {**{key: "" for key in s.desktop.env if key.startswith("LC_")}, "LANG": locale}
            run = s.started(command=[*enter, "./Setup"], cwd=s.folder.path, env=env)

            def at(step, window):
                if step == "information":
                    assert run.tree.text(run.tree.control(window, "Information")) == text.replace("\r\n", "\n")
                    if s.desktop.can("windows"):
                        assert s.desktop.window(title) is not None, s.desktop.windows()
                    # The code page's converter stays loaded, from the C library's own modules.
                    mapped = runtimes(run)
                    module = f"/gconv/{code_page.upper()}.so"
                    assert [path for path in mapped if path.endswith(module)], f"no {module} mapped"
                if step == "progress":
                    assert run.tree.text(run.tree.control(window, "Installation log")) == \
                        expected_log(s.folder.path, [entry, common])
            walked(run, locale, title, at)

            setupcheck = os.path.join(s.folder.path, "setupcheck")
            checked = debian_root.run(root, [setupcheck, s.folder.path], {**s.desktop.env, **env})
            assert checked.returncode == 0 and checked.stderr == "" and f'title "{title}"' in checked.stdout, \
                f"{locale}: setupcheck: {checked.returncode} {checked.stdout!r} {checked.stderr!r}"
            previews_in_root(root, s, f"preview-{locale}", {**s.desktop.env, **env}, locale)


# The desktops the root cases run on: X11's first; on Wayland GNOME Shell
# (the one that tells dialogs), the session most users have, where Qt draws
# its own title bars and so starts the root's own GL driver; and weston
# nested in X11 with a seat, the reference compositor, where Qt draws them too.
DISPLAY_NEEDS = {"x11": ("x11", "keys"), "gnome": ("wayland", "keys", "dialogs"), "weston": ("wayland", "keys")}


def once_on(display, walk, *args, doc=None):
    """A case that runs walk(*args, desktop, program, data) once, on the
    first desktop of that display (DISPLAY_NEEDS)."""
    @needs(*DISPLAY_NEEDS[display], once=True)
    def case(desktop, program, data):
        walk(*args, desktop, program, data)
    case.__doc__ = doc or walk.__doc__
    return case


for _release in RELEASES:
    for _display in DISPLAY_NEEDS:
        globals()[f"case_shipped_on_{_release}_{_display}"] = once_on(
            _display, in_root, _release,
            doc=f"The shipped folder on {_release}, on {_display}: " + in_root.__doc__.split(": ", 1)[1])


# -- the shipped folder on a plain X11 desktop -------------------------------

# The roots (scripts/make_root.sh): Debian 12 as a plain X11 desktop has it,
# without GTK, Qt or any Wayland library, and the same with Wayland's client
# libraries added.
PLAIN_ROOTS = {"plain_x11": "plain-x11", "plain_x11_wayland": "plain-x11-wayland"}


def in_plain_root(root_name, desktop, program, data):
    """The shipped folder where the machine has no Wayland library (or the
    machine's beside the folder's): the station run, saying nothing on the
    terminal, where the session binds every call at the start too
    (LD_BIND_NOW), the folder's Wayland libraries loaded on Wayland, none on
    X11, and no machine's copy of them; on X11, setupcheck's check and
    preview too."""
    processor = processor_of(os.path.dirname(program))
    root = debian_root.make(root_name, processor.debian)
    # As a hardened session may set it: every call bound at the start.
    with wizard_on_desktop(desktop, program, data, files=FILES, shipped=True, env={"LD_BIND_NOW": "1"},
                           launcher=debian_root.launcher(root)) as s:
        checks = typical_checks(s)
        lib = os.path.join(s.folder.path, "lib")

        def at(step, window):
            checks(step, window)
            if step == "progress":
                mapped = debian_root.as_seen_inside(root, s.run.mapped_files())
                runtimes_as_expected(mapped, s.folder.path, ())
                folder_libraries_as_expected(s, as_folder_files(mapped, s.folder.path))
                theirs = [path for path in mapped if re.search(r"/lib(wayland-[a-z]+|ffi)\.so", path)
                          and not path.startswith(lib + "/")]
                assert not theirs, f"the machine's Wayland libraries loaded: {theirs}"
        try:
            station_run(s, TITLE, at=at)
        finally:
            s.run.end()
        assert s.run.output() == "", s.run.output()

        if s.desktop.can("x11"):
            setupcheck = os.path.join(s.folder.path, "setupcheck")
            # The one finding of these files: their missing [COMMON] value.
            checked = debian_root.run(root, [setupcheck, s.folder.path], s.desktop.env)
            assert checked.returncode == 1 and checked.stderr == "" and checked.stdout.endswith(
                f'setupcheck: 1 warning (station install: 2 entries, 8 log lines; title "{TITLE}"; in English; '
                f'for {processor.description} Linux)\n'), \
                f"setupcheck: {checked.returncode} {checked.stdout!r} {checked.stderr!r}"
            previews_in_root(root, s, "preview", s.desktop.env, processor.description)


# On X11, and on Wayland where most users are (GNOME Shell), on every processor.
for _root, _display, _what in (("plain_x11", "x11", "a plain X11 desktop, no Wayland library on the machine"),
                               ("plain_x11", "gnome", "Wayland, no Wayland library on the machine"),
                               ("plain_x11_wayland", "gnome", "Wayland, the machine's Wayland libraries beside "
                                                              "the folder's")):
    globals()[f"case_shipped_in_{_root}_on_{_display}"] = once_on(
        _display, in_plain_root, PLAIN_ROOTS[_root],
        doc=f"The shipped folder on {_what}: " + in_plain_root.__doc__.split(": ", 1)[1])


# Products in scripts a machine may have no font for: the face the folder
# carries for each, which the run must draw with.
SCRIPT_FONTS = {"ja": "NotoSansCJKjp-Regular.otf", "ar": "NotoSansArabicUI-Regular.ttf",
                "he": "NotoSansHebrew-Regular.ttf"}


def shipped_station_run_in(language, desktop, program, data):
    """The station run in a language of another script, from the unpacked
    archive where no system font can be reached: every text of the wizard's
    own, as a screen reader reads it, drawn with the face the folder carries
    for the script; right to left, Continue stands left of Exit and the
    choices' marks right of their labels."""
    files = {**FILES, "settings.dat": f"[Info]\r\nWindowTitle={TITLE}\r\nLanguage={language}\r\n".encode()}
    launcher = ["/bin/sh", "-c", THROUGH_A_LINK, "sh", "{folder}", "{cwd}", HIDDEN_SYSTEM]
    with wizard_on_desktop(desktop, program, data, files=files, shipped=True, language=language,
                           launcher=launcher) as s:
        texts = s.texts
        rtl = language in RIGHT_TO_LEFT

        def at(step, window):
            page_shows(s, f"the {step} window", "Setup" if step == "completion" else TITLE)
            if step == "installation type":
                continue_, exit_ = (s.tree.extents(s.tree.control(window, name, "push button"))
                                    for name in (texts.continue_, texts.exit))
                assert (continue_[0] < exit_[0]) != rtl, f"Continue at {continue_}, Exit at {exit_}"
            if step == "progress":
                assert s.tree.text(s.tree.control(window, texts.log)) == texts.log_lines(s.folder.path,
                                                                                         STATION_ENTRIES)
                mapped = as_folder_files(s.run.mapped_files(), s.folder.path)
                font = os.path.join(s.folder.path, "fonts", SCRIPT_FONTS[language])
                assert font in mapped, f"not drawn with {font}: {[p for p in mapped if 'font' in p.lower()]}"
                machine = [path for path in mapped if path.startswith("/usr/share/fonts/")]
                assert not machine, f"the machine's fonts: {machine}"
        station_run(s, TITLE, at=at)


for _language, _name in (("ja", "japanese"), ("ar", "arabic"), ("he", "hebrew")):
    for _display in ("x11", "gnome"):
        globals()[f"case_shipped_station_run_in_{_name}_{_display}"] = once_on(_display, shipped_station_run_in,
                                                                              _language)


# A Japanese product's folder as Windows wrote it (code page 932), its text
# beyond the letters of the wizard's Japanese.
JAPANESE_TITLE = "フリート管理 セットアップ"
JAPANESE_TEXT = "フリート管理ウィザードへようこそ。\r\n\r\nこのウィザードは端末ソフトウェアをインストールします。"
JAPANESE_FILES = {"settings.dat": f"[Info]\r\nWindowTitle={JAPANESE_TITLE}\r\nLanguage=ja\r\n".encode("cp932"),
                  "text.dat": JAPANESE_TEXT.encode("cp932"), "install.dat": SCRIPT}
# A Japanese session, whose Windows code page is 932.
JAPANESE_SESSION = {"LC_ALL": "ja_JP.UTF-8", "LANG": "ja_JP.UTF-8"}
# The packager's steps on their own machine, its fonts in reach: the plain
# check, then --add-fonts; then the wizard where no system font can be reached.
PREPARED_THEN_HIDDEN = r"""
"$1/setupcheck" "$1" >"$2/checked.txt" 2>&1
"$1/setupcheck" --add-fonts "$1" >"$2/prepared.txt" 2>&1
cd "$1"
exec unshare --mount --propagation private /bin/sh -c "$3" sh "$1" "$1/Setup"
"""


def shipped_japanese_folder_prepared(desktop, program, data):
    """A Japanese folder in code page 932 whose text needs letters the
    wizard's Japanese face lacks: setupcheck names them and --add-fonts
    takes them from the machine's fonts; the wizard, where no system font can
    be reached, then shows the title and text as written, and setupcheck's
    preview in the same conditions draws no text with the font's missing
    glyph (an empty box)."""
    launcher = ["/bin/sh", "-c", PREPARED_THEN_HIDDEN, "sh", "{folder}", "{cwd}", HIDDEN_SYSTEM]
    with wizard_on_desktop(desktop, program, data, files=JAPANESE_FILES, shipped=True, language="ja", cwd_files={},
                           launcher=launcher, env=JAPANESE_SESSION) as s:
        def at(step, window):
            page_shows(s, f"the {step} window", "Setup" if step == "completion" else JAPANESE_TITLE)
            if step == "information":
                assert s.tree.text(s.tree.control(window, s.texts.information)) == JAPANESE_TEXT.replace("\r\n", "\n")
        station_run(s, JAPANESE_TITLE, at=at)

        with open(os.path.join(s.folder.cwd, "checked.txt"), encoding="utf-8") as checked:
            report = checked.read()
        assert "text.dat:1: warning: 7 characters are in no font the wizard carries: ィ (U+30A3)" in report, report
        with open(os.path.join(s.folder.cwd, "prepared.txt"), encoding="utf-8") as prepared:
            report = prepared.read()
        assert "7 characters of the data files added" in report and "every character of the data files" in report, \
            report
        pictures = os.path.join(s.folder.tmp, "preview")
        preview = subprocess.run(["unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", HIDDEN_SYSTEM,
                                  "sh", s.folder.path, os.path.join(s.folder.path, "setupcheck"), "--preview", pictures,
                                  s.folder.path], env={**s.desktop.env, **JAPANESE_SESSION},
                                 capture_output=True, text=True, timeout=60)
        assert preview.returncode == 0 and "empty box" not in preview.stderr, preview.stderr


for _display in ("x11", "gnome"):
    globals()[f"case_shipped_japanese_folder_prepared_{_display}"] = once_on(_display,
                                                                            shipped_japanese_folder_prepared)


CASES = {name[len("case_"):]: function for name, function in globals().items() if name.startswith("case_")}


def abilities_of(desktop):
    made = registry.make_desktop(desktop)
    try:
        return made.abilities
    finally:
        made.close()


def cases_on(desktop):
    """The cases that run on that desktop: those whose needs it meets, less
    those run once that an earlier desktop of the list meets too."""
    abilities = {name: abilities_of(name) for name in registry.names()}
    first = {}
    for name in registry.names():
        for case_name, case in CASES.items():
            if case.needs <= abilities[name]:
                first.setdefault(case_name, name)
    return [case_name for case_name, case in CASES.items()
            if case.needs <= abilities[desktop] and (not case.once or first[case_name] == desktop)]


def main():
    if sys.argv[1:2] == ["--list"]:
        print(";".join(cases_on(sys.argv[2])))
        return 0
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--desktop", default=registry.names()[0], choices=registry.names())
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True)
    args = parser.parse_args()
    try:
        CASES[args.case](args.desktop, args.program, args.data)
    except (AssertionError, Timeout):
        traceback.print_exc()
        print(f"0 passed, 1 failed: {args.case} on {args.desktop}")
        return 1
    print(f"1 passed, 0 failed: {args.case} on {args.desktop}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
