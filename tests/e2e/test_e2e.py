#!/usr/bin/python3
"""End-to-end cases: the installed program, on a display of its own, read
through the accessibility tree and driven with real keys and clicks.

usage: test_e2e.py CASE --program PATH/Setup --data EXAMPLE_DIR
"""

import argparse
import os
import re
import subprocess
import sys
import time
import traceback

from session import Session, Timeout, wait_until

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


def info_page(s, title=TITLE):
    page = s.wait_window(title, "the information page", has="Information")
    s.wait_focus(s.control(page, "Continue", "push button"), "Continue to have the focus")
    return page


def type_page(s):
    return s.wait_window(TITLE, "the installation type page", has=STATION)


def progress_page(s):
    page = s.wait_window(TITLE, "the progress page", has="Installation log")
    wait_until("Exit to be enabled", lambda: s.enabled(s.control(page, "Exit")))
    return page


def choose(s, page, choice):
    """Clicks a choice and waits for it to take, as a user watches the page
    (a click that lands while the window manager still places the page is
    clicked again)."""
    node = s.control(page, choice, "radio button")
    for _ in range(3):
        s.click(node)
        try:
            wait_until(f"{choice!r} to be checked", lambda: s.checked(node), timeout=3)
            break
        except Timeout:
            continue
    wait_until("Continue to be enabled", lambda: s.enabled(s.control(page, "Continue")))


def box(s, caption, what, default="OK"):
    """A message box on screen, its default button holding the keyboard focus."""
    window = s.wait_window(caption, what)
    s.wait_focus(s.control(window, default, "push button"), f"{default} to have the focus in {what}")
    return window


def stays(s, page, seconds=0.5):
    """The page is still on screen a moment later."""
    time.sleep(seconds)
    assert any(window == page for _, _, window in s.windows()), f"{page.name!r} left the screen"


def never_shows(s, control_name):
    """Until the program ends, no window holding that control comes up."""
    while s.program.poll() is None:
        try:
            windows = s.windows()
            found = [window for _, _, window in windows if s.find(window, name=control_name)]
        except Exception:
            # AT-SPI calls fail once the program has left the bus, a moment
            # before its process ends.
            try:
                s.program.wait(5)
                break
            except subprocess.TimeoutExpired:
                raise
        assert not found, f"a window with {control_name!r} came up"
        time.sleep(0.05)


# -- the cases ---------------------------------------------------------------

def case_typical_station_run(program, data):
    with Session(program, data, files=FILES) as s:
        info = info_page(s)
        assert s.window_names().count("BackgroundForm") == 1
        assert s.text(s.control(info, "Information")) == "Welcome to the wizard.\n\nLone LF line\nand a lone CR line\nend."
        s.key("Return")

        page = type_page(s)
        station = s.control(page, STATION, "radio button")
        s.wait_focus(station, "the station choice to have the focus")
        assert not s.checked(station) and not s.checked(s.control(page, ADMIN))
        assert not s.enabled(s.control(page, "Continue"))
        choose(s, page, STATION)
        s.key("Return")

        page = progress_page(s)
        assert s.text(s.control(page, "Installation log")) == expected_log(s.folder, STATION_ENTRIES)
        s.click(s.control(page, "Exit"))
        message = box(s, "Setup", "the completion message")
        assert s.message_text(message) == COMPLETED
        assert [b.name for b in s.find_all(message, role="push button")] == ["OK"]
        s.key("Return")
        assert s.exit_code() == 0


def case_administration_run(program, data):
    with Session(program, data, files=FILES) as s:
        info_page(s)
        s.key("alt+c")
        page = type_page(s)
        choose(s, page, ADMIN)
        s.click(s.control(page, "Continue"))
        page = progress_page(s)
        assert s.text(s.control(page, "Installation log")) == expected_log(s.folder, [])
        s.key("alt+x")
        box(s, "Setup", "the completion message")
        s.key("Escape")  # the message's one button answers Escape too
        assert s.exit_code() == 0


def case_exit_refused_then_confirmed(program, data):
    with Session(program, data, files=FILES) as s:
        info = info_page(s)
        s.click(s.control(info, "Exit"))
        confirm = box(s, "Confirm", "the confirmation", default="Yes")
        assert s.message_text(confirm) == "Are you sure you want to exit?"
        buttons = s.find_all(confirm, role="push button")
        assert [b.name for b in buttons] == ["Yes", "No"], [b.name for b in buttons]
        yes, no = buttons
        assert s.extents(yes)[0] < s.extents(no)[0], "Yes stands left of No"
        s.key("Escape")
        wait_until("the confirmation to close", lambda: "Confirm" not in s.window_names())
        stays(s, info)
        s.click(s.control(info, "Exit"))
        box(s, "Confirm", "the confirmation again", default="Yes")
        s.key("n")
        wait_until("the confirmation to close", lambda: "Confirm" not in s.window_names())
        stays(s, info)
        s.click(s.control(info, "Exit"))
        box(s, "Confirm", "the confirmation a third time", default="Yes")
        s.key("Return")
        never_shows(s, STATION)
        assert s.exit_code() == 0


def case_missing_text_file(program, data):
    with Session(program, data, files={**FILES, "text.dat": None}) as s:
        error = box(s, "Setup", "the error box")
        assert s.message_text(error) == "Cannot open file text.dat."
        assert s.window_names() == ["Setup"], f"the error box comes first, alone: {s.window_names()}"
        s.key("Return")
        info = info_page(s, "InstallationInformationForm")
        assert s.text(s.control(info, "Information")) == ""
        assert "BackgroundForm" in s.window_names()
        s.close_window("InstallationInformationForm")
        type_page(s)
        s.close_window(TITLE)
        progress_page(s)
        s.close_window(TITLE)
        assert s.exit_code() == 0


def case_other_current_directory(program, data):
    with Session(program, data, files=FILES,
                 cwd_files={"text.dat": b"Text of the current directory", "install.dat": b"[POST]\ninstall1=x,y\n",
                            "settings.dat": b"[Info]\nWindowTitle=Wrong\n"}) as s:
        info = info_page(s)
        assert s.text(s.control(info, "Information")) == "Text of the current directory"
        s.key("Return")
        page = type_page(s)
        choose(s, page, STATION)
        s.click(s.control(page, "Continue"))
        page = progress_page(s)
        assert s.text(s.control(page, "Installation log")) == expected_log(s.folder, STATION_ENTRIES)
        s.close_window(TITLE)
        assert s.exit_code() == 0


def case_files_written_on_windows(program, data):
    """A Windows-1252 title, a text.dat saved as "Unicode" by Notepad and a
    Windows-1252 script read as their authors wrote them."""
    title = "Installation de Café Société"
    files = {"settings.dat": b"[Info]\r\nWindowTitle=Installation de Caf\xe9 Soci\xe9t\xe9\r\n",
             "text.dat": "\ufeffGrüße, don’t.\r\nЖ €".encode("utf-16-le"),
             "install.dat": b"[POST]\r\ninstall1=caf\xe9,x\r\n[COMMON]\r\ncaf\xe9=\x80 5\r\n"}
    with Session(program, data, files=files) as s:
        info = info_page(s, title)
        assert s.text(s.control(info, "Information")) == "Grüße, don’t.\nЖ €"
        s.key("Return")
        page = s.wait_window(title, "the installation type page", has=STATION)
        choose(s, page, STATION)
        s.key("Return")
        page = s.wait_window(title, "the progress page", has="Installation log")
        wait_until("Exit to be enabled", lambda: s.enabled(s.control(page, "Exit")))
        assert s.text(s.control(page, "Installation log")) == expected_log(s.folder, ["café,x", "€ 5"])
        s.close_window(title)
        assert s.exit_code() == 0


def taskbar_check(s, front_name, what, besides=()):
    """One taskbar entry, named with the application title; activated as a
    click on its button does it, it leaves the window in front where it is."""
    entries = wait_until(f"one taskbar entry on {what}",
                         lambda: (lambda found: found if len(found) == 1 else None)(s.taskbar_entries()))
    title = s.program_name.split(".")[0].capitalize()
    assert entries[0][1] == title, f"{what}: the taskbar shows {entries}, not {title!r}"
    subprocess.run(["wmctrl", "-i", "-a", entries[0][0]], env=s.env, check=True)
    front = s.x_window(front_name, besides=[entries[0][0], *besides])
    wait_until(f"{front_name!r} active again on {what}", lambda: s.active_x_window() == front)
    stacking = s.client_windows()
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
    wait_until("the confirmation to close", lambda: "Confirm" not in s.window_names())
    info = s.wait_window(TITLE, "the information page again", has="Information")
    s.click(s.control(info, "Continue"))
    page = type_page(s)
    check(s, TITLE, "the installation type page")
    choose(s, page, STATION)
    s.key("Return")
    progress_page(s)
    check(s, TITLE, "the progress page")
    s.key("alt+x")
    box(s, "Setup", "the completion message")
    # The background carries the application title too.
    check(s, "Setup", "the completion message", besides=[s.taskbar_entries()[0][0]])
    s.key("Return")
    assert s.exit_code() == 0


def case_one_taskbar_entry(program, data):
    with Session(program, data, files=FILES) as s:
        info_page(s)
        # Minimised from the taskbar, then restored: the wizard comes back whole.
        background = s.taskbar_entries()[0][0]
        subprocess.run(["xdotool", "windowminimize", background], env=s.env, check=True)
        wait_until("the wizard to be minimised",
                   lambda: "_NET_WM_STATE_HIDDEN" in s.x_property(background, "_NET_WM_STATE"))
        taskbar_check(s, TITLE, "the information page, restored")
        assert "_NET_WM_STATE_HIDDEN" not in s.x_property(s.x_window(TITLE), "_NET_WM_STATE")
        every_window(s, taskbar_check)


def centred(s, window):
    """Whether the window's frame stands in the middle of the screen."""
    screen_width, screen_height = (int(v) for v in s.screen.split("x")[:2])
    x, y, width, height = s.x_frame(window)
    return abs(2 * x + width - screen_width) <= 2 and abs(2 * y + height - screen_height) <= 2


def centred_check(s, name, what, besides=()):
    """The window stands in the middle of the screen as a person sees it, frame
    counted, and the accessibility tree places it where it really is."""
    window = s.x_window(name, besides)
    try:
        wait_until(f"{what} to be centred", lambda: centred(s, window), timeout=5)
    except Timeout:
        raise AssertionError(f"{what}: frame at {s.x_frame(window)} on a {s.screen} screen")
    accessible = next(w for _, n, w in s.windows() if n == name and s.has_state(w, s.atspi.STATE_ACTIVE))
    x, y, width, height = s.x_geometry(window)
    ax, ay, aw, ah = s.extents(accessible)
    assert (aw, ah) == (width, height) and abs(ax - x) <= 1 and abs(ay - y) <= 1, \
        f"{what}: the accessibility tree places it at {(ax, ay, aw, ah)}, the screen at {(x, y, width, height)}"


def case_centred_on_screen(program, data):
    with Session(program, data, files=FILES) as s:
        every_window(s, centred_check)


def case_stays_where_moved(program, data):
    """Centred as it comes, the page then stays where the user moves it."""
    with Session(program, data, files=FILES) as s:
        page = info_page(s)
        centred_check(s, TITLE, "the information page")
        # A person needs longer than this to reach for the window; until
        # then a move is taken for the window manager's own placement.
        time.sleep(1.5)
        window = s.x_window(TITLE)
        subprocess.run(["xdotool", "windowmove", window, "40", "30"], env=s.env, check=True)
        wait_until("the page to be moved", lambda: not centred(s, window))
        moved = s.x_frame(window)
        time.sleep(0.5)
        assert s.x_frame(window) == moved, f"the page went from {moved} back to {s.x_frame(window)}"
        s.click(s.control(page, "Continue"))
        type_page(s)
        centred_check(s, TITLE, "the installation type page")


# Libraries the shipped folder takes from the machine (README lists the same).
FROM_THE_MACHINE = re.compile(
    r"^(ld-linux|libc|libm|libdl|libpthread|librt|libresolv|libstdc\+\+|libgcc_s"
    r"|libGL|libEGL|libGLX|libOpenGL|libGLdispatch"
    r"|libX[A-Za-z0-9]*|libX11-xcb|libxcb|libICE|libSM|libbsd|libmd|libuuid"
    r"|libfontconfig|libfreetype|libexpat|libpng16|libbrotli(common|dec)"
    r"|libdbus-1|libsystemd|libcap|libgcrypt|libgpg-error|libz|libzstd|liblzma|liblz4)[.-]"
    r"|^(UTF-16|CP125[0-8]|CP874|CP932|CP936|CP949|CP950|libCNS|libGB|libJIS|libKSC)\.so$")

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


def case_shipped_station_run(program, data):
    """The typical station run from the unpacked archive, where the system's
    Qt and fonts cannot be reached, from a deep read-only folder with spaces
    and non-ASCII letters in its path, through a link in another directory."""
    folder_name = os.path.join("Ünïcødé shipped folder", *["a deep folder of the medium"] * 9, "Setup")
    launcher = ["/bin/sh", "-c", THROUGH_A_LINK, "sh", "{folder}", "{cwd}", HIDDEN_SYSTEM]
    with Session(program, data, files=FILES, shipped=True, folder_name=folder_name, cwd_files={"text.dat": TEXT},
                 launcher=launcher) as s:
        assert len(s.folder) > 260
        info = info_page(s)
        assert s.text(s.control(info, "Information")) == "Welcome to the wizard.\n\nLone LF line\nand a lone CR line\nend."
        s.key("Return")
        page = type_page(s)
        choose(s, page, STATION)
        s.key("Return")
        page = progress_page(s)
        assert s.text(s.control(page, "Installation log")) == expected_log(s.folder, STATION_ENTRIES)

        mapped = s.mapped_files()
        foreign = [path for path in mapped if ".so" in os.path.basename(path)
                   and not path.startswith(s.folder + "/")
                   and not FROM_THE_MACHINE.search(os.path.basename(path))]
        assert not foreign, f"libraries from outside the folder: {foreign}"
        assert os.path.join(s.folder, "lib", "libQt6Widgets.so.6") in mapped
        assert os.path.join(s.folder, "plugins", "platforms", "libqxcb.so") in mapped
        assert os.path.join(s.folder, "fonts", "LiberationSans-Regular.ttf") in mapped, \
            f"the pages are not drawn with the shipped font: {[p for p in mapped if 'font' in p.lower()]}"

        s.click(s.control(page, "Exit"))
        box(s, "Setup", "the completion message")
        s.key("Return")
        assert s.exit_code() == 0
        output = s.program_output()
        assert "qt.qpa" not in output and "Could not" not in output, output

        # setupcheck, shipped beside it, previews the folder in the same conditions.
        pictures = os.path.join(s.tmp, "preview")
        preview = subprocess.run(["unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", HIDDEN_SYSTEM,
                                  "sh", s.folder, os.path.join(s.folder, "setupcheck"), "--preview", pictures,
                                  s.folder], env=s.env, capture_output=True, text=True, timeout=60)
        assert preview.returncode == 0, preview.stderr
        assert sorted(os.listdir(pictures)) == ["1-information.png", "2-installation-type.png", "3-progress.png",
                                                "4-completed.png"], os.listdir(pictures)


def case_close_box_of_each_page(program, data):
    with Session(program, data, files=FILES) as s:
        info_page(s)
        s.close_window(TITLE)
        type_page(s)
        s.close_window(TITLE)
        page = progress_page(s)
        assert s.text(s.control(page, "Installation log")) == expected_log(s.folder, [])
        s.close_window(TITLE)
        never_shows(s, "OK")
        assert s.exit_code() == 0


def case_escape_on_each_page(program, data):
    with Session(program, data, files=FILES) as s:
        info = info_page(s)
        s.key("Escape")
        stays(s, info)
        s.key("Return")
        page = type_page(s)
        s.wait_focus(s.control(page, STATION), "the station choice to have the focus")
        s.key("Escape")
        stays(s, page)
        s.key("space")
        wait_until("the station choice to be checked", lambda: s.checked(s.control(page, STATION)))
        s.key("Return")
        page = progress_page(s)
        s.wait_focus(s.control(page, "Installation log"), "the log to have the focus")
        s.key("Escape")
        stays(s, page)
        assert "Setup" not in s.window_names()
        s.key("alt+x")
        box(s, "Setup", "the completion message")
        s.key("Return")
        assert s.exit_code() == 0


def case_renamed_program(program, data):
    with Session(program, data, program_name="MYSETUP.run", files=FILES) as s:
        info_page(s)
        taskbar_check(s, TITLE, "the information page")
        s.key("Return")
        page = type_page(s)
        choose(s, page, ADMIN)
        s.key("Return")
        progress_page(s)
        s.key("alt+x")
        message = box(s, "Mysetup", "the completion message captioned Mysetup")
        assert s.message_text(message) == COMPLETED
        s.key("Return")
        assert s.exit_code() == 0


def case_high_dpi(program, data):
    with Session(program, data, files=FILES, env={"QT_SCALE_FACTOR": "2"}, screen="1600x1200x24") as s:
        info_page(s)
        assert s.x_window_size(TITLE) == (766, 510), s.x_window_size(TITLE)
        s.key("Return")
        type_page(s)
        assert s.x_window_size(TITLE) == (766, 510), s.x_window_size(TITLE)
        s.close_window(TITLE)
        progress_page(s)
        assert s.x_window_size(TITLE) == (766, 510), s.x_window_size(TITLE)
        s.close_window(TITLE)
        assert s.exit_code() == 0


CASES = {name[len("case_"):]: function for name, function in globals().items() if name.startswith("case_")}


def main():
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
