"""What every desktop gives the programs started on it, and what it gives a
test: one interface, whatever the display server. A desktop starts its
display with its session bus and a screen reader's settings, a private
runtime folder, and ends its processes when it goes; it lists its windows,
takes keys and clicks, takes pictures and closes windows where it can, and
says which of these it can in `abilities`."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass

from harness.processes import Processes

# Variables of the caller's own desktop that must not leak into ours.
FOREIGN = ("QT_", "DBUS_", "AT_SPI", "DISPLAY", "WAYLAND", "XDG_RUNTIME", "XDG_SESSION", "XDG_CURRENT_DESKTOP")

# What a desktop may be able to do, as the cases ask for it.
ABILITIES = {
    "x11": "an X11 display",
    "wayland": "a Wayland display",
    "keys": "takes keys (xdotool's names: \"Return\", \"alt+x\")",
    "layouts": "takes a keyboard layout alone (setxkbmap's names), and keys by where they stand on the keyboard",
    "clicks": "takes clicks at a point of the screen",
    "focus": "activates the window in front, which then takes the keys (a seat, or the program's own focus)",
    "windows": "lists its windows with where they stand",
    "geometry": "tells each window's client area to the pixel",
    "icccm names": "tells a window's ICCCM names (WM_NAME, WM_ICON_NAME), which window managers and tools that "
                   "predate EWMH read (twm, xdotool search --name)",
    "taskbar": "tells which windows are transient or kept off the taskbar, as a taskbar reads them",
    "centres": "shows dialogs centred on the screen",
    "dialogs": "tells whether it takes a window for a modal dialog (dialog(window))",
    "server decorations": "decorates windows itself, through xdg-decoration (cage -d: with nothing at all)",
    "own title bars": "draws no title bars on Wayland: the program draws its own",
    "gnome session": "tells its programs it is GNOME (XDG_CURRENT_DESKTOP), which then take GNOME's look",
    "pictures": "takes a picture of the screen",
    "close": "closes a window as its title bar's close box does",
    "minimize": "minimizes a window and activates it again, as a taskbar button does",
    "activate twice": "activates a window once more the moment another takes the activation from it, as a second "
                      "click on a taskbar button that lands just as the program brings its page in front",
    "move": "moves a window, as a user drags it",
    "scale": "runs its screen at a scale of 2",
}


@dataclass
class Window:
    """A window as the desktop lists it. frame: the window as a person sees
    it, the title bar the desktop draws counted; client: the program's own
    area. active, fullscreen, transient, skip_taskbar, minimized: None where the desktop
    does not tell. handle: the desktop's own name for it."""

    caption: str
    frame: tuple
    client: tuple
    active: object = None
    fullscreen: object = None
    transient: object = None
    skip_taskbar: object = None
    minimized: object = None
    handle: object = None


def same_caption(shown, caption):
    """A desktop may add " <2>" to a caption another window has."""
    return shown == caption or (shown.startswith(caption + " <") and shown.endswith(">")
                                and shown[len(caption) + 2:-1].isdigit())


class Desktop:
    """The common part of every desktop. Subclasses start the display in
    _start_display and give what their abilities promise."""

    abilities = frozenset()
    # What its session tells its programs it is (XDG_CURRENT_DESKTOP), where
    # a program looks at it.
    current_desktop = None
    # The tree's extents of a window's controls: on the screen (X11), or
    # relative to the window (Wayland, where no client knows its place).
    extents_on_screen = True

    def __init__(self, name, screen=(1024, 768), scale=1):
        self.name = name
        self.screen = screen
        self.scale = scale
        self.tmp = tempfile.mkdtemp(prefix="setup-desktop-")
        self.processes = Processes()
        self.env = {}

    def can(self, *abilities):
        return set(abilities) <= self.abilities

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        self.processes.end_all()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def spawn(self, args, **kwargs):
        return self.processes.spawn(args, kwargs.pop("env", None) or self.env, **kwargs)

    def _start(self):
        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = {key: value for key, value in os.environ.items() if not key.startswith(FOREIGN)}
        # A screen reader's desktop: Qt programs join the accessibility tree.
        self.env.update({"XDG_RUNTIME_DIR": runtime, "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8",
                         "NO_AT_BRIDGE": "0", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        if self.current_desktop:
            self.env["XDG_CURRENT_DESKTOP"] = self.current_desktop
        self._start_display()

    def _start_display(self):
        """Starts the display server, the session bus (_start_bus) and the
        desktop's own programs."""
        raise NotImplementedError

    def _start_bus(self):
        # Once the display is known: services the bus starts on demand (a
        # window manager's helpers) need it.
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()

    def own_env(self):
        """The environment for the desktop's own tools (window manager,
        compositor, panel): without the program's Qt settings and out of the
        accessibility tree."""
        env = {key: value for key, value in self.env.items() if not key.startswith("QT_")}
        env["NO_AT_BRIDGE"] = "1"
        return env

    # What a desktop offers, each where its abilities say so.

    def windows(self):
        """The windows on screen, topmost first ("windows")."""
        raise NotImplementedError(f"{self.name} lists no windows")

    def window(self, caption, windows=None):
        """The window of that caption among windows (by default, those on
        screen now); of several, the active one, else one not full screen
        (a program's boxes share its main window's caption), else the
        topmost. None when there is none."""
        found = [w for w in (self.windows() if windows is None else windows) if same_caption(w.caption, caption)]
        found.sort(key=lambda w: (not w.active, bool(w.fullscreen)))
        return found[0] if found else None

    def icccm_names(self, window):
        """A window's WM_NAME and WM_ICON_NAME, as text ("icccm names"); ""
        for one it lacks."""
        raise NotImplementedError(f"{self.name} has no ICCCM names")

    def work_area(self):
        """Where windows are placed: the screen, less the desktop's own
        panels (x, y, width, height)."""
        return (0, 0, *self.screen)

    def application(self, window):
        """The name the desktop groups a window's program under on its
        taskbar (X11: WM_CLASS's class; Wayland: the app_id); None where it
        does not tell."""
        return None

    def in_front(self, caption):
        """Whether the window of that caption is the one keys typed now
        reach: its client area on the screen where the desktop tells it,
        True where it tells no more; None when another window has them."""
        if not self.can("windows"):
            return True
        found = self.window(caption)
        return found.client if found is not None and found.active is not False else None

    def keys_go_to(self):
        """Which window keys typed now reach, where the desktop tells it
        apart from its window list; None where it does not."""
        return None

    def scene(self):
        """What the desktop shows now, for a message when a wait gives up:
        its windows with where they stand, and where keys go."""
        if not self.can("windows"):
            return f"{self.name} lists no windows"
        lines = [f"{self.name} lists, topmost first:"]
        for w in self.windows():
            flags = [flag for flag, on in (("active", w.active), ("minimized", w.minimized),
                                           ("full screen", w.fullscreen), ("transient", w.transient)) if on]
            lines.append(f"  {w.caption!r}: frame {w.frame}, client {w.client}"
                         + (f" ({', '.join(flags)})" if flags else ""))
        keys = self.keys_go_to()
        if keys is not None:
            lines.append(f"keys go to {keys}")
        return "\n".join(lines)

    def key(self, *keys):
        raise NotImplementedError(f"{self.name} takes no keys")

    def use_layout(self, layout):
        """The keyboard's layout from now on, that one alone (setxkbmap's
        name: "ara"), with no Latin layout beside it ("layouts")."""
        raise NotImplementedError(f"{self.name} takes no keyboard layout")

    def key_at(self, *keys):
        """Keys by their place, named by what a US keyboard has there
        ("alt+c"), whatever the layout writes for them ("layouts")."""
        raise NotImplementedError(f"{self.name} takes no keys by their place")

    def click_at(self, x, y):
        raise NotImplementedError(f"{self.name} takes no clicks")

    def pixels_per_unit(self):
        """The picture's pixels to a unit of the windows' geometry: the
        geometry counts logical pixels, the picture the screen's own."""
        return self.scale

    def screenshot(self, path):
        """The whole screen as a PNG at path, in the screen's own pixels."""
        raise NotImplementedError(f"{self.name} takes no pictures")

    def close_window(self, window):
        raise NotImplementedError(f"{self.name} closes no window on request")

    def serve_settings(self, settings):
        """The desktop's settings portal, answering these of the user's
        settings ({namespace: {key: value}}) to the programs started after."""
        from harness.session_bus import SessionBus
        from harness.waiting import wait_until
        self.spawn([sys.executable, "-m", "harness.settings_portal", json.dumps(settings)], env=self.own_env(),
                   cwd=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        bus = SessionBus(self.env["DBUS_SESSION_BUS_ADDRESS"])
        try:
            wait_until("the settings portal on the bus", lambda: bus.has_name("org.freedesktop.portal.Desktop"))
        finally:
            bus.close()

    def minimize(self, window):
        raise NotImplementedError(f"{self.name} minimizes no window on request")

    def activate(self, window, twice=False):
        """twice: see "activate twice"."""
        raise NotImplementedError(f"{self.name} activates no window on request")

    def activation_mark(self):
        """Where the desktop's account of the programs' requests to activate
        their windows stands now, for activation_story()."""
        return None

    def activation_story(self, mark):
        """What became of the programs' requests to activate a window since
        mark, where the desktop tells it."""
        return f"{self.name} does not tell what became of the program's requests to activate a window"

    def move(self, window, x, y):
        raise NotImplementedError(f"{self.name} moves no window on request")
