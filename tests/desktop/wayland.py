"""A Wayland desktop of its own: a headless compositor on a socket in the
desktop's runtime folder, and what that compositor tells of its windows,
takes as input and shows in a screenshot. Compositors differ in each."""

import os
import socket
import struct
import subprocess
import zlib

from tests.desktop.desktop import Desktop
from tests.desktop.waiting import Timeout, wait_until

# Qt programs ask for the compositor's attention at once; a compositor on a
# busy machine takes a while to come up, kwin the longest.
START_TIMEOUT = 30.0


class WaylandDesktop(Desktop):
    """Subclasses give the compositor's command line and what they offer;
    bus_names: the D-Bus names the compositor owns once it is ready."""

    kind = "wayland"
    compositor_name = None
    bus_names = ()

    def __init__(self, screen=(1024, 768), scale=1):
        super().__init__(screen)
        self.scale = scale
        self.compositor = None
        self.bus = None
        self.log_path = os.path.join(self.tmp, "compositor.log")

    def _start_display(self):
        # The runtime folder is the desktop's own: no other compositor's
        # socket can be there.
        self.socket_name = "wayland-setup"
        self.env["WAYLAND_DISPLAY"] = self.socket_name
        self._start_bus()
        with open(self.log_path, "wb") as log:
            self.compositor = self.spawn(self._command(), env=self.compositor_env(), stdout=log,
                                         stderr=subprocess.STDOUT)
        path = os.path.join(self.env["XDG_RUNTIME_DIR"], self.socket_name)
        self._wait(f"{self.compositor_name} to take connections", lambda: accepts(path))
        if self.bus_names:
            self.bus = SessionBus(self.env["DBUS_SESSION_BUS_ADDRESS"])
            for name in self.bus_names:
                self._wait(f"{self.compositor_name} on the bus as {name}", lambda: self.bus.has_name(name))
        self._ready()

    def _command(self):
        raise NotImplementedError

    def _ready(self):
        """What the compositor still needs once its socket and names are up."""

    def _wait(self, what, predicate):
        """Waits on the compositor, giving up at once when it ends."""
        try:
            wait_until(what, lambda: self.compositor.poll() is not None or predicate(), START_TIMEOUT)
        except Timeout as timeout:
            raise Timeout(f"{timeout}; {self.compositor_name} said:\n{self.log()[-3000:]}") from None
        if self.compositor.poll() is not None:
            raise Timeout(f"{self.compositor_name} ended ({self.compositor.returncode}) before {what}:\n"
                          + self.log()[-3000:])

    def compositor_env(self):
        """The compositor's environment: a server, not a client of another
        display, reading no configuration of the person who runs the tests."""
        env = self.own_env()
        env.pop("WAYLAND_DISPLAY", None)
        for key, folder in (("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"),
                            ("XDG_DATA_HOME", "data")):
            env[key] = os.path.join(self.tmp, folder)
            os.makedirs(env[key], exist_ok=True)
        return env

    def log(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode(errors="replace")

    def close(self):
        if self.bus is not None:
            self.bus.close()
            self.bus = None
        super().close()

    # What a compositor offers; each subclass tells where it differs.

    def screenshot(self, path):
        """The whole screen as a PNG at path; False when the compositor gives
        no picture."""
        return False

    def input(self):
        """Keys and clicks: an object with key(*keys) (xdotool's names:
        "Return", "alt+x") and click_at(x, y) (the compositor's screen
        pixels); None when the compositor takes none."""
        return None

    def windows(self):
        """The compositor's windows, topmost first, as a taskbar sees them: dicts of
        caption, x, y, width, height (the frame), client (x, y, width,
        height), active, fullscreen, transient, skip_taskbar, app_id (None
        where it does not tell); None when it tells nothing."""
        return None

    def window(self, caption, windows=None):
        """The window of that caption (the compositor may have added " <2>"
        to a caption another window has), among windows (by default, those
        on screen now). Of several, the active one, else one not full screen
        (a program's boxes share its main window's caption), else the topmost."""
        found = [w for w in (self.windows() if windows is None else windows) or []
                 if same_caption(w["caption"], caption)]
        found.sort(key=lambda w: (not w["active"], bool(w["fullscreen"])))
        return found[0] if found else None

    def window_position(self, caption):
        """Where the window's client area starts on the screen; None when the
        compositor does not tell. Add it to the tree's extents, which are
        relative to the window on Wayland."""
        found = self.window(caption)
        return found["client"][:2] if found and found["client"] else None

    def close_window(self, caption):
        """As the title bar's close box closes it."""
        raise NotImplementedError(f"{self.compositor_name} closes no window on request")


def same_caption(shown, caption):
    return shown == caption or (shown.startswith(caption + " <") and shown.endswith(">")
                                and shown[len(caption) + 2:-1].isdigit())


def accepts(path):
    """Whether a compositor listens on the socket at path."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
        try:
            probe.connect(path)
            return True
        except OSError:
            return False


class SessionBus:
    """Calls into the desktop's session bus (Gio), on one connection kept for
    the desktop's life: some services end what a caller started when its
    connection goes."""

    def __init__(self, address):
        from gi.repository import Gio, GLib
        self.Gio, self.GLib = Gio, GLib
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)

    def call(self, name, path, interface, method, signature=None, args=(), fds=(), timeout=10.0):
        """One method call; fds are passed along (copies, the caller keeps
        its own); returns the unpacked reply."""
        params = self.GLib.Variant(signature, tuple(args)) if signature else None
        flags, ms = self.Gio.DBusCallFlags.NONE, int(timeout * 1000)
        if fds:
            fd_list = self.Gio.UnixFDList.new_from_array([os.dup(fd) for fd in fds])
            reply, _ = self.connection.call_with_unix_fd_list_sync(name, path, interface, method, params, None,
                                                                   flags, ms, fd_list, None)
        else:
            reply = self.connection.call_sync(name, path, interface, method, params, None, flags, ms, None)
        return reply.unpack() if reply is not None else None

    def has_name(self, name):
        return self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "NameHasOwner", "(s)", (name,))[0]

    def property(self, name, path, interface, prop):
        return self.call(name, path, "org.freedesktop.DBus.Properties", "Get", "(ss)", (interface, prop))[0]

    def close(self):
        try:
            self.connection.close_sync(None)
        except self.GLib.Error:
            pass  # the bus went first


def write_png(path, width, height, rgb):
    """An 8-bit RGB PNG of rows of width*3 bytes, with no library to lean on."""
    stride = width * 3
    raw = b"".join(b"\0" + rgb[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def wayland_desktop(name, screen=(1024, 768), scale=1):
    """The Wayland desktop of that name: weston, kwin_wayland or mutter_wayland."""
    if name == "weston":
        from tests.desktop.weston import WestonDesktop
        return WestonDesktop(screen, scale)
    if name == "kwin_wayland":
        from tests.desktop.kwin_wayland import KwinDesktop
        return KwinDesktop(screen, scale)
    if name == "mutter_wayland":
        from tests.desktop.mutter_wayland import MutterDesktop
        return MutterDesktop(screen, scale)
    raise ValueError(f"no Wayland desktop named {name!r}")
