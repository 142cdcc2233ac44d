"""Real keys and clicks on an X11 desktop (XTEST, through xdotool)."""

import subprocess


class X11Input:
    def __init__(self, desktop):
        self.env = desktop.env

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=self.env, check=True)

    def click_at(self, x, y):
        # No --sync: it waits for the pointer to move, forever when it is there already.
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env, check=True)

    def minimize(self, window):
        subprocess.run(["xdotool", "windowminimize", window], env=self.env, check=True)

    def activate(self, window):
        """As a click on the window's taskbar button does it."""
        subprocess.run(["wmctrl", "-i", "-a", window], env=self.env, check=True)

    def move(self, window, x, y):
        subprocess.run(["xdotool", "windowmove", window, str(x), str(y)], env=self.env, check=True)
