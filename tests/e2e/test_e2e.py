#!/usr/bin/python3
"""End-to-end cases: the installed program, on a desktop of its own, read
through the accessibility tree and driven with real keys and clicks.

usage (from the top of the tree):
  python3 -m tests.e2e.test_e2e CASE --program PATH/Setup --data EXAMPLE_DIR
  python3 -m tests.e2e.test_e2e --list DESKTOP     the cases that run there
The desktop is the one SETUP_E2E_DESKTOP names (openbox when unset).
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import traceback

from tests.desktop.accessibility import AccessibilityTree
from tests.desktop.program import ProgramRun
from tests.desktop.waiting import Timeout, wait_until
from tests.e2e.wizard import KIOSK, WAYLAND, WITH_WINDOW_MANAGER, wizard_on_desktop

TITLE = "Fleet Wizard"
SETTINGS = b"[Info]\r\nWindowTitle=Fleet Wizard\r\n"
TEXT = b"Welcome to the wizard.\r\n\r\nLone LF line\nand a lone CR line\rend."
SCRIPT = (b"[POST]\r\ninstall1=core,Core files\r\ninstall2=help,Help files\r\n"
          b"[COMMON]\r\ncore=Copied to C:\\Fleet\r\n")
FILES = {"settings.dat": SETTINGS, "text.dat": TEXT, "install.dat": SCRIPT}
COMPLETED = ("Setup has successfully completed installation. "
             "To use the installed software you must re-start your computer.")
STATION = "Install the Station Software"
ADMIN = "Install the Administration Software"


def expected_log(folder, entries):
    return "\n".join([f"Install script: {folder}/install.dat", "Copying files...", *entries,
                      "Updating Registry...", "Updating Start Menu..."])


STATION_ENTRIES = ["core,Core files", "Copied to C:\\Fleet", "help,Help files", "none"]


def runs_on(*desktops):
    """The desktops a case runs on; a case that says nothing runs under every
    window manager."""
    def mark(case):
        case.desktops = sum(desktops, ())
        return case
    return mark


def info_page(s, title=TITLE):
    page = s.wait_window(title, "the information page", has="Information")
    s.wait_focus(s.tree.control(page, "Continue", "push button"), "Continue to have the focus")
    return page


def type_page(s):
    return s.wait_window(TITLE, "the installation type page", has=STATION)


def progress_page(s):
    page = s.wait_window(TITLE, "the progress page", has="Installation log")
    wait_until("Exit to be enabled", lambda: s.tree.enabled(s.tree.control(page, "Exit")))
    return page


def choose(s, page, choice):
    """Clicks a choice and waits for it to take, as a user watches the page
    (a click that lands while the window manager still places the page is
    clicked again)."""
    node = s.tree.control(page, choice, "radio button")
    for _ in range(3):
        if s.x11 is not None:
            s.click(node)
        else:
            s.tree.press(node)
        try:
            wait_until(f"{choice!r} to be checked", lambda: s.tree.checked(node), timeout=3)
            break
        except Timeout:
            continue
    wait_until("Continue to be enabled", lambda: s.tree.enabled(s.tree.control(page, "Continue")))


def box(s, caption, what, default="OK"):
    """A message box on screen, its default button holding the keyboard focus."""
    window = s.wait_window(caption, what)
    s.wait_focus(s.tree.control(window, default, "push button"), f"{default} to have the focus in {what}")
    return window


def stays(s, page, seconds=0.5):
    """The page is still on screen a moment later."""
    time.sleep(seconds)
    assert any(window == page for _, _, window in s.tree.windows()), f"{page.name!r} left the screen"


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


# -- the cases ---------------------------------------------------------------

@runs_on(WITH_WINDOW_MANAGER, KIOSK)
def case_typical_station_run(program, data):
    with wizard_on_desktop(program, data, files=FILES) as s:
        info = info_page(s)
        assert s.tree.window_names().count("BackgroundForm") == 1
        assert s.tree.text(s.tree.control(info, "Information")) == "Welcome to the wizard.\n\nLone LF line\nand a lone CR line\nend."
        s.key("Return")

        page = type_page(s)
        station = s.tree.control(page, STATION, "radio button")
        s.tree.wait_focus(station, "the station choice to have the focus")
        assert not s.tree.checked(station) and not s.tree.checked(s.tree.control(page, ADMIN))
        assert not s.tree.enabled(s.tree.control(page, "Continue"))
        choose(s, page, STATION)
        s.key("Return")

        page = progress_page(s)
        assert s.tree.text(s.tree.control(page, "Installation log")) == expected_log(s.folder.path, STATION_ENTRIES)
        s.click(s.tree.control(page, "Exit"))
        message = box(s, "Setup", "the completion message")
        assert s.tree.message_text(message) == COMPLETED
        assert [b.name for b in s.tree.find_all(message, role="push button")] == ["OK"]
        s.key("Return")
        assert s.exit_code() == 0, s.run.output()[-3000:]


@runs_on(WITH_WINDOW_MANAGER, KIOSK)
def case_administration_run(program, data):
    with wizard_on_desktop(program, data, files=FILES) as s:
        info_page(s)
        s.key("alt+c")
        page = type_page(s)
        choose(s, page, ADMIN)
        s.click(s.tree.control(page, "Continue"))
        page = progress_page(s)
        assert s.tree.text(s.tree.control(page, "Installation log")) == expected_log(s.folder.path, [])
        s.key("alt+x")
        box(s, "Setup", "the completion message")
        s.key("Escape")  # the message's one button answers Escape too
        assert s.exit_code() == 0, s.run.output()[-3000:]


@runs_on(WITH_WINDOW_MANAGER, KIOSK)
def case_exit_refused_then_confirmed(program, data):
    with wizard_on_desktop(program, data, files=FILES) as s:
        info = info_page(s)
        s.click(s.tree.control(info, "Exit"))
        confirm = box(s, "Confirm", "the confirmation", default="Yes")
        assert s.tree.message_text(confirm) == "Are you sure you want to exit?"
        buttons = s.tree.find_all(confirm, role="push button")
        assert [b.name for b in buttons] == ["Yes", "No"], [b.name for b in buttons]
        yes, no = buttons
        assert s.tree.extents(yes)[0] < s.tree.extents(no)[0], "Yes stands left of No"
        s.key("Escape")
        wait_until("the confirmation to close", lambda: "Confirm" not in s.tree.window_names())
        stays(s, info)
        s.click(s.tree.control(info, "Exit"))
        box(s, "Confirm", "the confirmation again", default="Yes")
        s.key("n")
        wait_until("the confirmation to close", lambda: "Confirm" not in s.tree.window_names())
        stays(s, info)
        s.click(s.tree.control(info, "Exit"))
        box(s, "Confirm", "the confirmation a third time", default="Yes")
        s.key("Return")
        never_shows(s, STATION)
        assert s.exit_code() == 0, s.run.output()[-3000:]


def case_missing_text_file(program, data):
    with wizard_on_desktop(program, data, files={**FILES, "text.dat": None}) as s:
        error = box(s, "Setup", "the error box")
        assert s.tree.message_text(error) == "Cannot open file text.dat."
        assert s.tree.window_names() == ["Setup"], f"the error box comes first, alone: {s.tree.window_names()}"
        s.key("Return")
        info = info_page(s, "InstallationInformationForm")
        assert s.tree.text(s.tree.control(info, "Information")) == ""
        assert "BackgroundForm" in s.tree.window_names()
        s.close_window("InstallationInformationForm")
        type_page(s)
        s.close_window(TITLE)
        progress_page(s)
        s.close_window(TITLE)
        assert s.exit_code() == 0, s.run.output()[-3000:]


@runs_on(WITH_WINDOW_MANAGER, KIOSK)
def case_other_current_directory(program, data):
    with wizard_on_desktop(program, data, files=FILES,
                 cwd_files={"text.dat": b"Text of the current directory", "install.dat": b"[POST]\ninstall1=x,y\n",
                            "settings.dat": b"[Info]\nWindowTitle=Wrong\n"}) as s:
        info = info_page(s)
        assert s.tree.text(s.tree.control(info, "Information")) == "Text of the current directory"
        s.key("Return")
        page = type_page(s)
        choose(s, page, STATION)
        s.click(s.tree.control(page, "Continue"))
        page = progress_page(s)
        assert s.tree.text(s.tree.control(page, "Installation log")) == expected_log(s.folder.path, STATION_ENTRIES)
        s.key("alt+x")
        box(s, "Setup", "the completion message")
        s.key("Return")
        assert s.exit_code() == 0, s.run.output()[-3000:]


@runs_on(WITH_WINDOW_MANAGER, KIOSK)
def case_files_written_on_windows(program, data):
    """A Windows-1252 title, a text.dat saved as "Unicode" by Notepad and a
    Windows-1252 script read as their authors wrote them."""
    title = "Installation de Café Société"
    files = {"settings.dat": b"[Info]\r\nWindowTitle=Installation de Caf\xe9 Soci\xe9t\xe9\r\n",
             "text.dat": "\ufeffGrüße, don’t.\r\nЖ €".encode("utf-16-le"),
             "install.dat": b"[POST]\r\ninstall1=caf\xe9,x\r\n[COMMON]\r\ncaf\xe9=\x80 5\r\n"}
    with wizard_on_desktop(program, data, files=files) as s:
        info = info_page(s, title)
        assert s.tree.text(s.tree.control(info, "Information")) == "Grüße, don’t.\nЖ €"
        s.key("Return")
        page = s.wait_window(title, "the installation type page", has=STATION)
        choose(s, page, STATION)
        s.key("Return")
        page = s.wait_window(title, "the progress page", has="Installation log")
        wait_until("Exit to be enabled", lambda: s.tree.enabled(s.tree.control(page, "Exit")))
        assert s.tree.text(s.tree.control(page, "Installation log")) == expected_log(s.folder.path, ["café,x", "€ 5"])
        s.key("alt+x")
        box(s, "Setup", "the completion message")
        s.key("Return")
        assert s.exit_code() == 0, s.run.output()[-3000:]


def taskbar_check(s, front_name, what, besides=()):
    """One taskbar entry, named with the application title; activated as a
    click on its button does it, it leaves the window in front where it is."""
    entries = wait_until(f"one taskbar entry on {what}",
                         lambda: (lambda found: found if len(found) == 1 else None)(s.x11.taskbar_entries()))
    title = s.folder.program_name.split(".")[0].capitalize()
    assert entries[0][1] == title, f"{what}: the taskbar shows {entries}, not {title!r}"
    s.input.activate(entries[0][0])
    front = s.x11.window(front_name, besides=[entries[0][0], *besides])
    wait_until(f"{front_name!r} active again on {what}", lambda: s.x11.active() == front)
    stacking = s.x11.client_windows()
    assert stacking.index(front) > stacking.index(entries[0][0]), f"{what}: the background came above"


def every_window(s, check):
    """Walks the station run, Exit refused once on the way, and checks each
    page and box as it comes: check(s, caption, what, besides)."""
    info_page(s)
    check(s, TITLE, "the information page")
    s.key("alt+x")
    box(s, "Confirm", "the confirmation box", "Yes")
    check(s, "Confirm", "the confirmation box")
    s.key("n")
    wait_until("the confirmation to close", lambda: "Confirm" not in s.tree.window_names())
    info = s.wait_window(TITLE, "the information page again", has="Information")
    s.click(s.tree.control(info, "Continue"))
    page = type_page(s)
    check(s, TITLE, "the installation type page")
    choose(s, page, STATION)
    s.key("Return")
    progress_page(s)
    check(s, TITLE, "the progress page")
    s.key("alt+x")
    box(s, "Setup", "the completion message")
    # The background carries the application title too.
    check(s, "Setup", "the completion message", besides=[s.x11.taskbar_entries()[0][0]])
    s.key("Return")
    assert s.exit_code() == 0


def case_one_taskbar_entry(program, data):
    with wizard_on_desktop(program, data, files=FILES) as s:
        info_page(s)
        # Minimised from the taskbar, then restored: the wizard comes back whole.
        background = s.x11.taskbar_entries()[0][0]
        s.input.minimize(background)
        wait_until("the wizard to be minimised",
                   lambda: "_NET_WM_STATE_HIDDEN" in s.x11.property(background, "_NET_WM_STATE"))
        taskbar_check(s, TITLE, "the information page, restored")
        assert "_NET_WM_STATE_HIDDEN" not in s.x11.property(s.x11.window(TITLE), "_NET_WM_STATE")
        every_window(s, taskbar_check)


def centred(s, window):
    """Whether the window's frame stands in the middle of the screen."""
    screen_width, screen_height = s.desktop.screen
    x, y, width, height = s.x11.frame(window)
    return abs(2 * x + width - screen_width) <= 2 and abs(2 * y + height - screen_height) <= 2


def centred_check(s, name, what, besides=()):
    """The window stands in the middle of the screen as a person sees it, frame
    counted, and the accessibility tree places it where it really is."""
    window = s.x11.window(name, besides)
    try:
        wait_until(f"{what} to be centred", lambda: centred(s, window), timeout=5)
    except Timeout:
        raise AssertionError(f"{what}: frame at {s.x11.frame(window)} on a {s.desktop.screen} screen")
    accessible = next(w for _, n, w in s.tree.windows() if n == name and s.tree.has_state(w, s.tree.atspi.STATE_ACTIVE))
    x, y, width, height = s.x11.geometry(window)
    ax, ay, aw, ah = s.tree.extents(accessible)
    assert (aw, ah) == (width, height) and abs(ax - x) <= 1 and abs(ay - y) <= 1, \
        f"{what}: the accessibility tree places it at {(ax, ay, aw, ah)}, the screen at {(x, y, width, height)}"


def case_centred_on_screen(program, data):
    with wizard_on_desktop(program, data, files=FILES) as s:
        every_window(s, centred_check)


def case_stays_where_moved(program, data):
    """Centred as it comes, the page then stays where the user moves it."""
    with wizard_on_desktop(program, data, files=FILES) as s:
        page = info_page(s)
        centred_check(s, TITLE, "the information page")
        # As a person, who takes a moment to reach for the window.
        time.sleep(1.0)
        window = s.x11.window(TITLE)
        s.input.move(window, 40, 30)
        wait_until("the page to be moved", lambda: not centred(s, window))
        moved = s.x11.frame(window)
        time.sleep(0.5)
        assert s.x11.frame(window) == moved, f"the page went from {moved} back to {s.x11.frame(window)}"
        s.click(s.tree.control(page, "Continue"))
        type_page(s)
        centred_check(s, TITLE, "the installation type page")


def from_the_machine():
    """What the shipped folder takes from the machine: one pattern a line of
    packaging/from-the-machine.txt."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "from-the-machine.txt")
    with open(path) as listed:
        patterns = [line.split()[0] for line in listed if line.strip() and not line.startswith("#")]
    return re.compile("|".join(f"(?:{pattern})" for pattern in patterns))


def foreign_libraries(mapped, folder):
    """The shared objects mapped from outside the folder that the list does
    not name, less what the machine's GL driver loads for itself (its own
    libraries, which must match it)."""
    listed = from_the_machine()
    outside = [path for path in mapped if ".so" in os.path.basename(path) and not path.startswith(folder + "/")]
    drivers = [path for path in outside if re.search(r"^libEGL_|^libGLX_|_dri\.so$", os.path.basename(path))]
    theirs = set()
    for driver in drivers:
        ldd = subprocess.run(["ldd", driver], capture_output=True, text=True).stdout
        theirs.update(os.path.realpath(line.split("=>")[1].split()[0]) for line in ldd.splitlines()
                      if "=>" in line and line.split("=>")[1].strip().startswith("/"))
    return [path for path in outside
            if not listed.search(os.path.basename(path)) and os.path.realpath(path) not in theirs]


# Where no system Qt and no system copy of the pages' fonts can be reached,
# on a medium that cannot be written: hides them in a mount namespace of the
# program's own, makes its folder read-only, and starts it through a link.
HIDE_SYSTEM = r"""
set -e
folder=$1; shift
for lib in /usr/lib/*/libQt6*.so.*; do [ -L "$lib" ] || mount --bind /dev/null "$lib"; done
for dir in /usr/lib/*/qt6 /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/dejavu; do
  [ -d "$dir" ] && mount -t tmpfs none "$dir"
done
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


@runs_on(WITH_WINDOW_MANAGER, WAYLAND)
def case_shipped_station_run(program, data):
    """The typical station run from the unpacked archive, where the system's
    Qt and fonts cannot be reached, from a deep read-only folder with spaces
    and non-ASCII letters in its path, through a link in another directory."""
    folder_name = os.path.join("Ünïcødé shipped folder", *["a deep folder of the medium"] * 9, "Setup")
    launcher = ["/bin/sh", "-c", THROUGH_A_LINK, "sh", "{folder}", "{cwd}", HIDDEN_SYSTEM]
    with wizard_on_desktop(program, data, files=FILES, shipped=True, folder_name=folder_name,
                           cwd_files={"text.dat": TEXT}, launcher=launcher) as s:
        assert len(s.folder.path) > 260
        info = info_page(s)
        assert s.tree.text(s.tree.control(info, "Information")) == \
            "Welcome to the wizard.\n\nLone LF line\nand a lone CR line\nend."
        s.act(info, "Continue", "Return")
        page = type_page(s)
        choose(s, page, STATION)
        s.act(page, "Continue", "Return")
        page = progress_page(s)
        assert s.tree.text(s.tree.control(page, "Installation log")) == expected_log(s.folder.path, STATION_ENTRIES)

        platform = "libqxcb.so" if s.desktop.kind == "x11" else "libqwayland-generic.so"
        mapped = s.run.mapped_files()
        foreign = foreign_libraries(mapped, s.folder.path)
        assert not foreign, f"libraries from outside the folder: {foreign}"
        assert os.path.join(s.folder.path, "lib", "libQt6Widgets.so.6") in mapped
        assert os.path.join(s.folder.path, "plugins", "platforms", platform) in mapped, \
            [p for p in mapped if "plugins" in p]
        assert os.path.join(s.folder.path, "fonts", "LiberationSans-Regular.ttf") in mapped, \
            f"the pages are not drawn with the shipped font: {[p for p in mapped if 'font' in p.lower()]}"
        # The folder ships nothing the program does not load: every library
        # but the other platform's is in use.
        other_platform = r"Wayland|OpenGL" if s.desktop.kind == "x11" else r"Xcb|xcb-|xkbcommon-x11"
        lib = os.path.join(s.folder.path, "lib")
        unused = [name for name in os.listdir(lib)
                  if os.path.join(lib, name) not in mapped and not re.search(other_platform, name)]
        assert not unused, f"shipped and not loaded: {unused}"

        s.act(page, "Exit", "alt+x")
        message = box(s, "Setup", "the completion message")
        s.act(message, "OK", "Return")
        assert s.exit_code() == 0, s.run.output()[-3000:]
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


def case_close_box_of_each_page(program, data):
    with wizard_on_desktop(program, data, files=FILES) as s:
        info_page(s)
        s.close_window(TITLE)
        type_page(s)
        s.close_window(TITLE)
        page = progress_page(s)
        assert s.tree.text(s.tree.control(page, "Installation log")) == expected_log(s.folder.path, [])
        s.close_window(TITLE)
        never_shows(s, "OK")
        assert s.exit_code() == 0, s.run.output()[-3000:]


@runs_on(WITH_WINDOW_MANAGER, KIOSK)
def case_escape_on_each_page(program, data):
    with wizard_on_desktop(program, data, files=FILES) as s:
        info = info_page(s)
        s.key("Escape")
        stays(s, info)
        s.key("Return")
        page = type_page(s)
        s.tree.wait_focus(s.tree.control(page, STATION), "the station choice to have the focus")
        s.key("Escape")
        stays(s, page)
        s.key("space")
        wait_until("the station choice to be checked", lambda: s.tree.checked(s.tree.control(page, STATION)))
        s.key("Return")
        page = progress_page(s)
        s.tree.wait_focus(s.tree.control(page, "Installation log"), "the log to have the focus")
        s.key("Escape")
        stays(s, page)
        assert "Setup" not in s.tree.window_names()
        s.key("alt+x")
        box(s, "Setup", "the completion message")
        s.key("Return")
        assert s.exit_code() == 0, s.run.output()[-3000:]


def case_renamed_program(program, data):
    with wizard_on_desktop(program, data, program_name="MYSETUP.run", files=FILES) as s:
        info_page(s)
        taskbar_check(s, TITLE, "the information page")
        s.key("Return")
        page = type_page(s)
        choose(s, page, ADMIN)
        s.key("Return")
        progress_page(s)
        s.key("alt+x")
        message = box(s, "Mysetup", "the completion message captioned Mysetup")
        assert s.tree.message_text(message) == COMPLETED
        s.key("Return")
        assert s.exit_code() == 0, s.run.output()[-3000:]


def case_high_dpi(program, data):
    with wizard_on_desktop(program, data, files=FILES, env={"QT_SCALE_FACTOR": "2"}, screen=(1600, 1200)) as s:
        info_page(s)
        assert s.x11.geometry(s.x11.window(TITLE))[2:] == (766, 510), s.x11.geometry(s.x11.window(TITLE))
        s.key("Return")
        type_page(s)
        assert s.x11.geometry(s.x11.window(TITLE))[2:] == (766, 510), s.x11.geometry(s.x11.window(TITLE))
        s.close_window(TITLE)
        progress_page(s)
        assert s.x11.geometry(s.x11.window(TITLE))[2:] == (766, 510), s.x11.geometry(s.x11.window(TITLE))
        s.close_window(TITLE)
        assert s.exit_code() == 0, s.run.output()[-3000:]


@runs_on(WITH_WINDOW_MANAGER, KIOSK)
def case_background_covers_the_screen(program, data):
    """The navy background covers the screen, window manager or none."""
    with wizard_on_desktop(program, data, files=FILES) as s:
        info_page(s)
        # The background carries the application title; the page, the pages' one.
        background = s.x11.window("Setup")
        assert s.x11.geometry(background) == (0, 0, *s.desktop.screen), s.x11.geometry(background)
        s.key("alt+x")
        box(s, "Confirm", "the confirmation", default="Yes")
        s.key("Return")
        assert s.exit_code() == 0, s.run.output()[-3000:]


NAVY = (0, 0, 128)


def page_shows(s, what, caption=TITLE):
    """Where the compositor gives a picture of the screen: the window stands
    above the navy background, its own pixels, not navy, where the
    compositor says it is (in the middle of the screen where it does not say)."""
    path = os.path.join(s.folder.tmp, f"{what}.png")
    time.sleep(0.6)  # compositors fade windows in
    if not s.desktop.screenshot(path):
        return
    width, height, pixels = read_png(path)
    scale = width // s.desktop.screen[0]
    windows = s.desktop.windows()
    found = s.desktop.window(caption, windows) if windows is not None else None
    x, y, w, h = found["client"] if found else (s.desktop.screen[0] // 2 - 80, s.desktop.screen[1] // 2 - 40, 160, 80)
    inside = [pixels[(y + dy) * scale * width + (x + dx) * scale] for dy in range(2, h - 2, 4) for dx in range(2, w - 2, 4)
              if 0 <= (y + dy) * scale < height and 0 <= (x + dx) * scale < width]
    navy = sum(1 for pixel in inside if pixel == NAVY)
    assert inside and navy < len(inside) // 10, \
        f"{what}: {navy} of {len(inside)} pixels navy where the window should be ({x}, {y}, {w}, {h})"


def read_png(path):
    """The pixels of a PNG as (width, height, [(r, g, b), ...]), through
    ImageMagick's plain dump."""
    out = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    identify = subprocess.run(["/usr/bin/identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
    width, height = (int(v) for v in identify.stdout.split())
    return width, height, [tuple(out[i:i + 3]) for i in range(0, len(out), 3)]


@runs_on(WAYLAND)
def case_wayland_station_run(program, data):
    """The typical run on a Wayland compositor, natively: each page above the
    full-screen background, read through the accessibility tree, driven by
    keys where the compositor takes them, else as assistive tools do."""
    with wizard_on_desktop(program, data, files=FILES) as s:
        info = info_page(s)
        assert s.tree.window_names().count("BackgroundForm") == 1
        assert s.tree.text(s.tree.control(info, "Information")) == \
            "Welcome to the wizard.\n\nLone LF line\nand a lone CR line\nend."
        windows = s.desktop.windows()
        if windows is not None and s.activates:
            background = next(w for w in windows if w["fullscreen"])
            assert (background["width"], background["height"]) == s.desktop.screen, background
            page = s.desktop.window(TITLE, windows)
            assert page["active"] and page["transient"], page
        page_shows(s, "the information page")
        s.act(info, "Continue", "Return")

        page = type_page(s)
        page_shows(s, "the installation type page")
        choose(s, page, STATION)
        s.act(page, "Continue", "Return")

        page = progress_page(s)
        page_shows(s, "the progress page")
        assert s.tree.text(s.tree.control(page, "Installation log")) == expected_log(s.folder.path, STATION_ENTRIES)
        s.act(page, "Exit", "alt+x")
        message = box(s, "Setup", "the completion message")
        assert s.tree.message_text(message) == COMPLETED
        page_shows(s, "the completion message", "Setup")
        s.act(message, "OK", "Return")
        assert s.exit_code() == 0, s.run.output()[-3000:]
        output = s.run.output()
        assert "qt.qpa" not in output, output


@runs_on(WAYLAND)
def case_wayland_missing_text_file(program, data):
    """The error box at start-up shows on Wayland too, before the
    background; after it, the information page without its text."""
    with wizard_on_desktop(program, data, files={**FILES, "text.dat": None}) as s:
        error = box(s, "Setup", "the error box")
        assert s.tree.message_text(error) == "Cannot open file text.dat."
        page_shows(s, "the error box", "Setup")
        s.act(error, "OK", "Return")
        info = s.wait_window("InstallationInformationForm", "the information page", has="Information")
        assert s.tree.text(s.tree.control(info, "Information")) == ""
        page_shows(s, "the information page", "InstallationInformationForm")
        s.act(info, "Exit", "alt+x")
        confirm = box(s, "Confirm", "the confirmation", default="Yes")
        s.act(confirm, "Yes", "Return")
        assert s.exit_code() == 0, s.run.output()[-3000:]


@runs_on(("kwin_wayland", "mutter_wayland"))
def case_wayland_exit_refused_then_confirmed(program, data):
    """Exit's confirmation, answered No then Yes with keys, the focus back on
    the page between."""
    with wizard_on_desktop(program, data, files=FILES) as s:
        info = info_page(s)
        s.key("alt+x")
        confirm = box(s, "Confirm", "the confirmation", default="Yes")
        assert s.tree.message_text(confirm) == "Are you sure you want to exit?"
        page_shows(s, "the confirmation", "Confirm")
        s.key("n")
        wait_until("the confirmation to close", lambda: "Confirm" not in s.tree.window_names())
        info = info_page(s)
        s.key("Escape")
        stays(s, info)
        s.key("alt+x")
        box(s, "Confirm", "the confirmation again", default="Yes")
        s.key("Return")
        never_shows(s, STATION)
        assert s.exit_code() == 0, s.run.output()[-3000:]


@runs_on(("kwin_wayland",))
def case_wayland_one_taskbar_entry(program, data):
    """KDE's task manager lists the toplevel windows that are neither
    transient nor kept off the taskbar: one, named with the application
    title, whatever window is in front."""
    with wizard_on_desktop(program, data, files=FILES) as s:
        def entries():
            return [w["caption"] for w in s.desktop.windows() if not w["transient"] and not w["skip_taskbar"]]
        info_page(s)
        assert entries() == ["Setup"], entries()
        s.key("alt+x")
        box(s, "Confirm", "the confirmation", default="Yes")
        assert entries() == ["Setup"], entries()
        s.key("n")
        info_page(s)
        s.key("Return")
        type_page(s)
        s.close_window(TITLE)
        progress_page(s)
        assert entries() == ["Setup"], entries()
        s.key("alt+x")
        box(s, "Setup", "the completion message")
        assert entries() == ["Setup"], entries()
        s.key("Return")
        assert s.exit_code() == 0, s.run.output()[-3000:]


@runs_on(("kwin_wayland",))
def case_wayland_crisp_at_scale_2(program, data):
    """At a scale of 2, the page is drawn at the screen's own resolution, as
    on X11: not a page of half the pixels scaled up (where every pixel of
    the picture would be one of a 2 x 2 block)."""
    with wizard_on_desktop(program, data, files=FILES, scale=2) as s:
        info_page(s)
        time.sleep(0.6)
        path = os.path.join(s.folder.tmp, "scale2.png")
        assert s.desktop.screenshot(path)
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
        s.act(s.wait_window(TITLE, "the information page", has="Information"), "Exit", "alt+x")
        confirm = box(s, "Confirm", "the confirmation", default="Yes")
        s.act(confirm, "Yes", "Return")
        assert s.exit_code() == 0, s.run.output()[-3000:]


def station_run_of(s, run, caption="Setup"):
    """The typical station run of a wizard started by other means than the
    case's own: its pages read through its tree, the keys the desktop's."""
    tree = AccessibilityTree(s.desktop, run.pid)
    page = tree.wait_window(TITLE, "the information page", has="Information", ready=s.ready)
    assert tree.text(tree.control(page, "Information")) == "Welcome to the wizard.\n\nLone LF line\nand a lone CR line\nend."
    s.key("Return")
    page = tree.wait_window(TITLE, "the installation type page", has=STATION, ready=s.ready)
    s.key("space")
    wait_until("Continue to be enabled", lambda: tree.enabled(tree.control(page, "Continue")))
    s.key("Return")
    page = tree.wait_window(TITLE, "the progress page", has="Installation log", ready=s.ready)
    wait_until("Exit to be enabled", lambda: tree.enabled(tree.control(page, "Exit")))
    assert tree.text(tree.control(page, "Installation log")) == expected_log(s.folder.path, STATION_ENTRIES)
    s.key("alt+x")
    message = tree.wait_window(caption, f"the completion message captioned {caption}", has="OK", ready=s.ready)
    assert tree.message_text(message) == COMPLETED
    s.key("Return")
    assert run.exit_code() == 0, run.output()


def leave_by_exit(s):
    """The case's own run, ended as soon as it is on screen: Exit, Yes."""
    info_page(s)
    s.key("alt+x")
    box(s, "Confirm", "the confirmation", default="Yes")
    s.key("Return")
    assert s.exit_code() == 0


@runs_on(("openbox",))
def case_shipped_display_fallbacks(program, data):
    """A platform that cannot work falls back to one that can; where none
    can, one line on standard error and exit status 1, no core dump."""
    with wizard_on_desktop(program, data, files=FILES, shipped=True) as s:
        leave_by_exit(s)
        runtime = s.desktop.env["XDG_RUNTIME_DIR"]
        for env in ({"QT_QPA_PLATFORM": "wayland"},  # as many Wayland users set it, here on X11 alone
                    {"WAYLAND_DISPLAY": "wayland-gone"},  # a session whose socket is gone
                    {"WAYLAND_DISPLAY": os.path.join(runtime, "not-a-socket")},
                    {"QT_QPA_PLATFORM": "no such platform; !"},
                    {"QT_PLUGIN_PATH": "/usr/lib/x86_64-linux-gnu/qt6/plugins",  # another Qt's plugins
                     "QT_QPA_PLATFORM_PLUGIN_PATH": "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms"}):
            run = ProgramRun(s.desktop, s.folder, env=env)
            try:
                # The wizard, on X11 all the same.
                tree = AccessibilityTree(s.desktop, run.pid)
                tree.wait_window(TITLE, f"the information page with {env}", has="Information", ready=s.ready)
                s.key("alt+x")
                tree.wait_window("Confirm", f"the confirmation with {env}", ready=s.ready)
                s.key("Return")
                assert run.exit_code() == 0, run.output()
                assert run.output() == "", f"{env}: {run.output()}"
            finally:
                run.end()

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


@runs_on(("openbox",))
def case_shipped_in_other_locales(program, data):
    """The shipped folder's ICU holds no locale data: under any locale the
    wizard shows and runs as under en_US, and says nothing on the terminal."""
    with wizard_on_desktop(program, data, files=FILES, shipped=True) as s:
        leave_by_exit(s)
        for locale in ("tr_TR.UTF-8", "ja_JP.UTF-8", "ar_EG.UTF-8", "C", "xx_YY.FOO"):
            run = ProgramRun(s.desktop, s.folder, env={"LANG": locale, "LC_ALL": locale})
            try:
                station_run_of(s, run)
                assert run.output() == "", f"{locale}: {run.output()}"
            finally:
                run.end()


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


@runs_on(("openbox",))
def case_shipped_from_a_medium_without_execute_bits(program, data):
    """The shipped folder on a medium that keeps no execute bits: started by
    its autorun.sh from another directory, the way the desktop's autorun
    prompt starts it (/bin/sh autorun.sh from the medium's top), through a
    link to the script, and through the dynamic loader directly; then
    renamed. Each time the data files come from the program's folder, and
    the program is known by its own name."""
    with wizard_on_desktop(program, data, files=FILES, shipped=True, folder_name=AWKWARD_FOLDER,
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
            run = ProgramRun(s.desktop, s.folder, command=command, cwd=cwd)
            try:
                station_run_of(s, run)
                assert run.output() == "", f"{what}: {run.output()}"
            finally:
                run.end()
        # Renamed by the people who ship it: found all the same, and known by its new name.
        os.rename(s.folder.program, os.path.join(s.folder.path, "MYSETUP.run"))
        run = ProgramRun(s.desktop, s.folder, command=["/bin/sh", autorun], cwd=s.folder.cwd)
        try:
            station_run_of(s, run, caption="Mysetup")
        finally:
            run.end()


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


@runs_on(("openbox",))
def case_shipped_autorun_refusals(program, data):
    """Where autorun.sh cannot start the wizard it says why in one line,
    with exit status 1, and runs nothing else: a medium that allows no
    programs, a folder with no program, a folder with two."""
    with wizard_on_desktop(program, data, files=FILES, shipped=True, folder_name=AWKWARD_FOLDER) as s:
        leave_by_exit(s)

        def autorun(command, expected):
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
                                             ready=lambda box: (s.x11.focus() or (None, None))[1] == box.name)
                    assert expected in " ".join(label.name for label in tree.find_all(shown, role="label")), \
                        [label.name for label in tree.find_all(shown, role="label")]
                    s.key("Return")
                _, stderr = started.communicate(timeout=60)
            finally:
                if started.poll() is None:
                    os.killpg(started.pid, signal.SIGKILL)
            lines = stderr.splitlines()
            assert started.returncode == 1 and len(lines) == 1 and lines[0].startswith("autorun.sh: ") \
                and expected in lines[0], f"{command[-1]}: {started.returncode} {stderr!r}"

        autorun(["unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", ON_A_NOEXEC_MEDIUM, "sh",
                 s.folder.path, "STICK"], "does not allow programs to run: copy the folder to the disk")
        script = os.path.join(s.folder.path, "autorun.sh")
        other = os.path.join(s.folder.path, "Tool")
        subprocess.run(["cp", s.folder.program, other], check=True)
        autorun(["/bin/sh", script], "two programs stand in")
        os.remove(other)
        os.remove(s.folder.program)
        autorun(["/bin/sh", script], "no program stands in")


CASES = {name[len("case_"):]: function for name, function in globals().items() if name.startswith("case_")}


def cases_on(desktop):
    return [name for name, case in CASES.items() if desktop in getattr(case, "desktops", WITH_WINDOW_MANAGER)]


def main():
    if sys.argv[1:2] == ["--list"]:
        print(";".join(cases_on(sys.argv[2])))
        return 0
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True)
    args = parser.parse_args()
    try:
        CASES[args.case](args.program, args.data)
    except (AssertionError, Timeout):
        traceback.print_exc()
        print(f"0 passed, 1 failed: {args.case}")
        return 1
    print(f"1 passed, 0 failed: {args.case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
