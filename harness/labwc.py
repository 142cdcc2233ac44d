"""labwc, the compositor of current Raspberry Pi OS images (their previous
release ran Wayfire, which needs a GPU's render node and so cannot start on
a machine without one). Debian 12 has no labwc: it runs from a Debian 13
root of this machine's architecture (harness/debian_root.py), on wlroots'
headless backend with the pixman renderer, as an unprivileged user. It
places dialogs in the middle of the screen and activates new windows, but a
window that comes as another of the program's closes only when it asks. It
draws the title bars (xdg-decoration), and lists no windows to a client of
ours."""

import subprocess

from harness import debian_root
from harness.wlroots import WlrootsDesktop


class LabwcDesktop(WlrootsDesktop):
    compositor_name = "labwc"
    abilities = frozenset({"wayland", "server decorations", "keys", "focus", "centres", "pictures"})
    compositor_cwd = "/"  # a folder the root has

    def __init__(self, name, screen=(1024, 768), scale=1):
        # wlroots' headless output has this size; labwc sets no other.
        super().__init__(name, (1280, 720), scale)

    def _command(self):
        architecture = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True,
                                      check=True).stdout.strip()
        root = debian_root.make("trixie", architecture, packages=("labwc",))
        return [*debian_root.launcher(root), *super()._command()]

    def _compositor_command(self):
        return ["labwc"]

    def _ready(self):
        super()._ready()
        # As labwc names itself to the programs of its session (it execs
        # itself at the end of the chain that enters its root).
        self.env["LABWC_PID"] = str(self.compositor.pid)
