"""What the X server and the window manager say of the windows on an X11
desktop, read the way a taskbar or a window switcher reads it."""

import re
import subprocess

from tests.desktop.waiting import wait_until


class X11Windows:
    def __init__(self, desktop):
        self.env = desktop.env

    def property(self, window, name, root=False):
        """One property of an X window (or of the root) as xprop prints its
        value; "" when the window has none."""
        args = ["xprop", "-root", name] if root else ["xprop", "-id", window, name]
        out = subprocess.run(args, env=self.env, capture_output=True, text=True).stdout.strip()
        if not out or "not found" in out or "no such atom" in out:
            return ""
        value = out.split("=", 1)[1] if "=" in out else out.split(":", 1)[1]
        return value.replace("window id #", "").strip()

    def window(self, name, besides=()):
        """The one X window of that name on screen, besides those given (pages
        share their title, and one may still be going away while the next
        comes up)."""
        def one():
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(name)}$"],
                                 env=self.env, capture_output=True, text=True).stdout.split()
            ids = [f"0x{int(i):x}" for i in ids if f"0x{int(i):x}" not in besides]
            return ids[0] if len(ids) == 1 else None
        return wait_until(f"one X window named {name!r}", one)

    def client_windows(self):
        """The managed windows, bottom to top, as the window manager lists them."""
        stacking = self.property(None, "_NET_CLIENT_LIST_STACKING", root=True)
        return [f"0x{int(w, 16):x}" for w in stacking.split(",") if w.strip()]

    def name(self, window):
        return (self.property(window, "_NET_WM_NAME") or self.property(window, "WM_NAME")).strip('"')

    def taskbar_entries(self):
        """The names a taskbar shows: the managed windows that are neither
        skip-taskbar nor transient for another window."""
        entries = []
        for window in self.client_windows():
            if "_NET_WM_STATE_SKIP_TASKBAR" in self.property(window, "_NET_WM_STATE") \
                    or self.property(window, "WM_TRANSIENT_FOR"):
                continue
            entries.append((window, self.name(window)))
        return entries

    def geometry(self, window):
        """Where a window's client area is on the screen: x, y, width, height."""
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True, text=True).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return tuple(int(fields[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def frame(self, window):
        """The window as a person sees it, with the frame the manager draws."""
        x, y, width, height = self.geometry(window)
        extents = self.property(window, "_NET_FRAME_EXTENTS")
        left, right, top, bottom = (int(v) for v in extents.split(",")) if extents else (0, 0, 0, 0)
        return x - left, y - top, width + left + right, height + top + bottom

    def focus(self):
        """The window that holds the X input focus, where keys go: its id and
        name; None when no window holds it."""
        found = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], env=self.env,
                               capture_output=True, text=True)
        if found.returncode != 0:
            return None
        window = subprocess.run(["xdotool", "getwindowfocus"], env=self.env, capture_output=True, text=True)
        return f"0x{int(window.stdout):x}", found.stdout.rstrip("\n")

    def active(self):
        value = self.property(None, "_NET_ACTIVE_WINDOW", root=True).split(",")[0]
        return f"0x{int(value, 16):x}" if value.startswith("0x") else None

    def close(self, window):
        """The window manager's close, as the title bar's close box gives it."""
        subprocess.run(["wmctrl", "-i", "-c", window], env=self.env, check=True)
