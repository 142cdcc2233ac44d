"""What every desktop gives the programs started on it: an environment with
its display, its session bus and a screen reader listening, a private
runtime folder, and the processes to end when it goes."""

import os
import shutil
import subprocess
import tempfile

from tests.desktop.processes import Processes

# Variables of the caller's own desktop that must not leak into ours.
FOREIGN = ("QT_", "DBUS_", "AT_SPI", "DISPLAY", "WAYLAND", "XDG_RUNTIME", "XDG_SESSION")


class Desktop:
    """The common part of an X11 and a Wayland desktop. Subclasses start the
    display in _start_display and may add to the environment."""

    kind = None  # "x11" or "wayland"

    def __init__(self, screen=(1024, 768)):
        self.screen = screen
        self.tmp = tempfile.mkdtemp(prefix="setup-desktop-")
        self.processes = Processes()
        self.env = {}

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
