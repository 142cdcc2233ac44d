"""The wizard as an end-to-end case meets it: on a desktop of its own, from
a folder of its own, read through its accessibility tree, and driven by the
input the desktop offers."""

import contextlib
import os

from tests.desktop.accessibility import AccessibilityTree
from tests.desktop.program import ProgramFolder, ProgramRun
from tests.desktop.wayland import wayland_desktop
from tests.desktop.x11 import WINDOW_MANAGERS, X11Desktop
from tests.desktop.x11_input import X11Input
from tests.desktop.x11_windows import X11Windows

# The desktops the cases run on, by the names CTest gives them: X11 under a
# window manager, X11 with none (a kiosk), and Wayland compositors.
WITH_WINDOW_MANAGER = tuple(name for name, command in WINDOW_MANAGERS.items() if command)
KIOSK = ("none",)
WAYLAND = ("weston", "kwin_wayland", "mutter_wayland")


def make_desktop(name, screen=(1024, 768), scale=1):
    if name in WAYLAND:
        return wayland_desktop(name, screen, scale)
    return X11Desktop(window_manager=name, screen=screen)


class Wizard:
    def __init__(self, desktop, folder, launcher=None, env=None):
        self.desktop = desktop
        self.folder = folder
        self.run = ProgramRun(desktop, folder, launcher, env)
        self.tree = AccessibilityTree(desktop, self.run.pid)
        self.x11 = X11Windows(desktop) if desktop.kind == "x11" else None
        self.input = X11Input(desktop) if desktop.kind == "x11" else desktop.input()
        # A compositor without a seat activates no window and focuses nothing.
        self.activates = getattr(desktop, "activates_windows", True)

    def ready(self, window):
        """Whether the window takes keys and clicks where the tree says it is.
        On X11 the program may count it active a moment before the server has
        given it the input focus (a key sent then is lost), and it may have
        asked to move before the window manager has moved it (a click then
        lands where it no longer is). A Wayland compositor that lists its
        windows says which is active."""
        if self.x11 is None:
            windows = self.desktop.windows()
            if windows is None:
                return True
            found = self.desktop.window(window.name, windows)
            return found is not None and found["active"] is not False
        focus = self.x11.focus()
        if focus is None or focus[1] != window.name:
            return False
        x, y, width, height = self.x11.geometry(focus[0])
        ax, ay, aw, ah = self.tree.extents(window)
        scale = width / aw if aw else 1  # the tree counts in Qt's scaled pixels
        return abs(ax * scale - x) <= scale and abs(ay * scale - y) <= scale

    def wait_window(self, name, what=None, has=None):
        if not self.activates:
            return self.tree.wait_window(name, what, has, active=False)
        return self.tree.wait_window(name, what, has, ready=self.ready)

    def wait_focus(self, node, what):
        if self.activates:
            self.tree.wait_focus(node, what)

    def key(self, *keys):
        self.input.key(*keys)

    def click(self, node):
        x, y, width, height = self.tree.extents(node)
        self.input.click_at(x + width // 2, y + height // 2)

    def act(self, window, control, *keys):
        """As a user reaches a control: with its keys where the desktop takes
        keys, else through its action in the tree, as assistive tools do."""
        if self.input is not None and keys:
            self.key(*keys)
        else:
            self.tree.press(self.tree.control(window, control))

    def close_window(self, name):
        """As the title bar's close box closes it."""
        if self.x11 is not None:
            self.x11.close(self.x11.window(name))
        else:
            self.desktop.close_window(name)

    def exit_code(self):
        return self.run.exit_code()


@contextlib.contextmanager
def wizard_on_desktop(program, data, screen=(1024, 768), scale=1, launcher=None, env=None, **folder):
    """A case's wizard, on the desktop CTest names (SETUP_E2E_DESKTOP); folder:
    what ProgramFolder takes."""
    desktop = make_desktop(os.environ.get("SETUP_E2E_DESKTOP", "openbox"), screen, scale)
    program_folder = ProgramFolder(program, data, **folder)
    try:
        with desktop:
            wizard = Wizard(desktop, program_folder, launcher, env)
            try:
                yield wizard
            finally:
                wizard.run.end()
    finally:
        program_folder.remove()
