"""A Wayland desktop of its own: a headless compositor on a socket in the
desktop's runtime folder. What it tells of its windows, takes as input and
shows in a picture differs from one compositor to the next: each says so in
its abilities."""

import os
import socket
import subprocess

from harness.desktop import Desktop
from harness.session_bus import SessionBus
from harness.waiting import Timeout, wait_until

# Qt programs ask for the compositor's attention at once; a compositor on a
# busy machine takes a while to come up, kwin the longest.
START_TIMEOUT = 30.0


class WaylandDesktop(Desktop):
    """Subclasses give the compositor's command line and what they offer;
    bus_names: the D-Bus names the compositor owns once it is ready."""

    compositor_name = None
    bus_names = ()
    extents_on_screen = False
    # A compositor that names its socket itself (wayland-0, wayland-1, ...).
    names_its_socket = False
    # Where it starts (None: where the harness runs).
    compositor_cwd = None

    def __init__(self, name, screen=(1024, 768), scale=1):
        super().__init__(name, screen, scale)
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
                                         stderr=subprocess.STDOUT, cwd=self.compositor_cwd)
        self._wait(f"{self.compositor_name} to take connections", self._takes_connections)
        if self.bus_names:
            self.bus = SessionBus(self.env["DBUS_SESSION_BUS_ADDRESS"])
            for name in self.bus_names:
                self._wait(f"{self.compositor_name} on the bus as {name}", lambda: self.bus.has_name(name))
        self._ready()

    def _command(self):
        raise NotImplementedError

    def _takes_connections(self):
        runtime = self.env["XDG_RUNTIME_DIR"]
        if not self.names_its_socket:
            return accepts(os.path.join(runtime, self.socket_name))
        for name in sorted(os.listdir(runtime)):
            if name.startswith("wayland-") and not name.endswith(".lock") and accepts(os.path.join(runtime, name)):
                self.socket_name = self.env["WAYLAND_DISPLAY"] = name
                return True
        return False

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


def accepts(path):
    """Whether a compositor listens on the socket at path."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
        try:
            probe.connect(path)
            return True
        except OSError:
            return False
