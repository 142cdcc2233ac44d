"""What the compositors built on wlroots share here: the headless backend
with the pixman renderer, a socket they name themselves, a refusal to run as
root (so they run as an unprivileged user, through setpriv, no account
needed, owner of the desktop's runtime folder), pictures from grim and keys
from wtype through the virtual keyboard protocol."""

import os
import subprocess

from harness.wayland import WaylandDesktop

UNPRIVILEGED = 65534  # nobody
MODIFIERS = {"alt": "alt", "ctrl": "ctrl", "shift": "shift", "super": "logo"}


class WlrootsDesktop(WaylandDesktop):
    names_its_socket = True

    def _command(self):
        os.chmod(self.tmp, 0o755)
        os.chown(self.env["XDG_RUNTIME_DIR"], UNPRIVILEGED, UNPRIVILEGED)
        return ["setpriv", f"--reuid={UNPRIVILEGED}", f"--regid={UNPRIVILEGED}", "--clear-groups", "--",
                *self._compositor_command()]

    def _compositor_command(self):
        raise NotImplementedError

    def compositor_env(self):
        env = super().compositor_env()
        for folder in ("config", "cache", "data"):
            os.chown(os.path.join(self.tmp, folder), UNPRIVILEGED, UNPRIVILEGED)
        env.update({"WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1",
                    "HOME": self.tmp})
        return env

    def _ready(self):
        # A keyboard for the desktop's life, as a person's stays plugged in:
        # each wtype brings one of its own and takes it away again, and a
        # seat left with no keyboard takes the focus from every window.
        self.spawn(["wtype", "-s", str(2**31 - 1), " "], env=self.own_env(), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)

    def key(self, *keys):
        for combination in keys:
            *modifiers, key = combination.split("+")
            # wtype brings a keyboard of its own each time, and a key sent as
            # it comes may be taken before its keymap is.
            command = ["wtype", "-s", "300"]
            for modifier in modifiers:
                command += ["-M", MODIFIERS[modifier.lower()]]
            command += ["-k", key] if len(key) > 1 else [key]
            for modifier in reversed(modifiers):
                command += ["-m", MODIFIERS[modifier.lower()]]
            subprocess.run(command, env=self.own_env(), check=True, timeout=10)

    def screenshot(self, path):
        subprocess.run(["grim", path], env=self.own_env(), check=True, timeout=20)
