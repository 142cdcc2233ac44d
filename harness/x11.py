"""An X11 desktop of its own: a virtual X server, a window manager of the
common desktops (or none, as a kiosk terminal runs), and a panel when asked.
Its windows are read the way a taskbar reads them, keys and clicks are real
(XTEST, through xdotool), and the window manager closes, minimizes and moves
windows as its title bars and taskbars do."""

import os
import random
import re
import select
import subprocess
import time

from harness.desktop import Desktop, Window
from harness.waiting import Timeout, wait_until

WITH_A_MANAGER = frozenset({"x11", "keys", "layouts", "clicks", "focus", "windows", "geometry", "icccm names",
                            "taskbar", "centres", "pictures", "close", "minimize", "move"})
# Without one, the program gives the window in front the focus itself, and
# nothing draws title bars.
WITHOUT_A_MANAGER = frozenset({"x11", "keys", "layouts", "clicks", "focus", "windows", "geometry", "icccm names",
                               "pictures"})
# The keys of a US keyboard by their X key codes (the Linux input codes +
# 8): where each stands, whatever the layout writes for it.
KEY_CODES = {"shift": 50, "ctrl": 37, "alt": 64,
             **{key: code for row, first in (("1234567890", 10), ("qwertyuiop", 24), ("asdfghjkl", 38), ("zxcvbnm", 52))
                for code, key in enumerate(row, first)}}


class X11Desktop(Desktop):
    """Xvfb with the window manager that command starts (none when empty)."""

    def __init__(self, name, *command, screen=(1024, 768), scale=1, panel=False):
        super().__init__(name, screen, scale)
        self.window_manager = list(command)
        self.abilities = WITH_A_MANAGER if command else WITHOUT_A_MANAGER
        self.panel = panel  # a taskbar (tint2) on the screen

    def _start_display(self):
        self.env["DISPLAY"] = self._start_server()
        self._start_bus()
        self._start_window_manager()
        if self.panel:
            self.spawn(["tint2"], env=self.own_env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_until("the panel", lambda: subprocess.run(
                ["xdotool", "search", "--class", "tint2"], env=self.env, capture_output=True).stdout.strip())

    def _start_server(self):
        # A display number of our own, far from the usual ones and from other
        # desktops: a server that is still going away removes its socket
        # files, and would take them from a new server on the same number.
        rng = random.Random(os.getpid() ^ time.time_ns())
        width, height = self.screen
        for _ in range(20):
            number = rng.randrange(100, 30000)
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            read_end, write_end = os.pipe()
            # -noreset: by default the server resets each time its last
            # client leaves, and refuses connections meanwhile; a probe that
            # comes and goes before the window manager connects would do that.
            server = self.spawn(["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0",
                                 f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            # The server writes the number, then a line end, once it accepts
            # clients; closing the pipe before it is done would kill it.
            answer = b""
            deadline = time.monotonic() + 10
            while not answer.endswith(b"\n") and time.monotonic() < deadline:
                if not select.select([read_end], [], [], 0.1)[0]:
                    continue
                chunk = os.read(read_end, 64)
                if not chunk:
                    break
                answer += chunk
            os.close(read_end)
            if answer.endswith(b"\n"):
                return f":{number}"
            server.kill()
            server.wait()
            self.processes.forget(server)
        raise Timeout("no virtual display could be started")

    def _start_window_manager(self):
        command = self.window_manager
        if not command:
            return
        log = os.path.join(self.tmp, "window-manager.log")
        env = self.own_env()
        env["QT_QPA_PLATFORM"] = "xcb"
        # Should a window manager still fail to open the display, it gives up
        # at once, and a second start gets through.
        for _ in range(3):
            wm = self.spawn(command, env=env, stdout=open(log, "wb"), stderr=subprocess.STDOUT)
            try:
                wait_until("the window manager", lambda: wm.poll() is not None or self._window_manager_ready())
            except Timeout:
                break
            if wm.poll() is None:
                return
            self.processes.forget(wm)
            time.sleep(0.2)
        with open(log, "rb") as output:
            raise Timeout(f"{self.name} did not start on {self.env['DISPLAY']}: {output.read()!r}")

    def _window_manager_ready(self):
        """The window manager has said it is there (EWMH's check window)."""
        return "window id" in self._run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout

    # The windows, as the X server and the window manager tell of them.

    def _run(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True, text=True)

    def property(self, window, name):
        """One property of an X window (None: the root) as xprop prints its
        value; "" when the window has none."""
        out = self._run("xprop", *(["-root"] if window is None else ["-id", window]), name).stdout.strip()
        if not out or "not found" in out or "no such atom" in out:
            return ""
        value = out.split("=", 1)[1] if "=" in out else out.split(":", 1)[1]
        return value.replace("window id #", "").strip()

    def _managed(self):
        """The windows on screen, bottom to top: as the window manager lists
        them, or, with none, as the server stacks the root's children."""
        if self.window_manager:
            stacking = self.property(None, "_NET_CLIENT_LIST_STACKING")
            listed = [f"0x{int(w, 16):x}" for w in stacking.split(",") if w.strip()]
            if listed:
                return listed
            # xfwm4 lists nothing while the one window is a dialog of no
            # parent: the named windows on screen, in no known order.
            found = self._run("xdotool", "search", "--onlyvisible", "--name", ".").stdout.split()
            return [f"0x{int(w):x}" for w in found]
        tree = self._run("xwininfo", "-root", "-children").stdout
        children = [line.split()[0] for line in tree.splitlines() if line.strip().startswith("0x")]
        # xwininfo lists the top of the stack first.
        return [w for w in reversed(children) if "IsViewable" in self._run("xwininfo", "-id", w).stdout]

    def geometry(self, window):
        """Where a window's client area is on the screen: x, y, width, height."""
        info = self._run("xwininfo", "-id", window).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return tuple(int(fields[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def _frame(self, window, client):
        x, y, width, height = client
        extents = self.property(window, "_NET_FRAME_EXTENTS")
        left, right, top, bottom = (int(v) for v in extents.split(",")) if extents else (0, 0, 0, 0)
        return x - left, y - top, width + left + right, height + top + bottom

    def _focus(self):
        """The window that holds the X input focus, where keys go: its id
        and name; None when no window holds it."""
        found = self._run("xdotool", "getwindowfocus", "getwindowname")
        if found.returncode != 0:
            return None
        window = self._run("xdotool", "getwindowfocus")
        return f"0x{int(window.stdout):x}", found.stdout.rstrip("\n")

    def _active(self):
        """The window the window manager calls active; without one, the
        window that holds the focus."""
        if self.window_manager:
            value = self.property(None, "_NET_ACTIVE_WINDOW").split(",")[0]
            return f"0x{int(value, 16):x}" if value.startswith("0x") else None
        return (self._focus() or (None,))[0]

    def _caption(self, handle):
        return (self.property(handle, "_NET_WM_NAME") or self.property(handle, "WM_NAME")).strip('"')

    def _fullscreen(self, state, frame, client):
        return "_NET_WM_STATE_FULLSCREEN" in state if self.window_manager else frame == (0, 0, *self.screen)

    def windows(self):
        active = self._active()
        found = []
        for handle in reversed(self._managed()):
            client = self.geometry(handle)
            frame = self._frame(handle, client)
            state = self.property(handle, "_NET_WM_STATE")
            caption = self._caption(handle)
            fullscreen = self._fullscreen(state, frame, client)
            found.append(Window(caption, frame, client, active=handle == active, fullscreen=fullscreen,
                                transient=bool(self.property(handle, "WM_TRANSIENT_FOR")),
                                skip_taskbar="_NET_WM_STATE_SKIP_TASKBAR" in state,
                                minimized="_NET_WM_STATE_HIDDEN" in state, handle=handle))
        return found

    def icccm_names(self, window):
        return self._icccm_name(window.handle, "WM_NAME"), self._icccm_name(window.handle, "WM_ICON_NAME")

    def _icccm_name(self, handle, name):
        """A text property of any encoding (STRING, UTF8_STRING,
        COMPOUND_TEXT) as xprop decodes it, whatever the caller's locale."""
        out = subprocess.run(["xprop", "-id", handle, name], env={**self.env, "LC_ALL": "C.UTF-8"},
                             capture_output=True, text=True).stdout.strip()
        found = re.fullmatch(rf'{name}\([A-Z0-9_]+\) = "(.*)"', out, re.S)
        return found.group(1).replace('\\"', '"').replace("\\\\", "\\") if found else ""

    def application(self, window):
        found = re.findall(r'"((?:[^"\\]|\\.)*)"', self.property(window.handle, "WM_CLASS"))
        return found[1] if len(found) == 2 else None

    def in_front(self, caption):
        # The program may count a window active a moment before the server
        # has given it the input focus (a key sent then is lost).
        focus = self._focus()
        return self.geometry(focus[0]) if focus is not None and focus[1] == caption else None

    def keys_go_to(self):
        focus = self._focus()
        return f"{focus[1]!r} ({focus[0]}), which holds the input focus" if focus else "no window: none holds the focus"

    # Input and the window manager's own actions.

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=self.env, check=True)

    def use_layout(self, layout):
        subprocess.run(["setxkbmap", "-layout", layout], env=self.env, check=True)
        query = self._run("setxkbmap", "-query").stdout
        assert re.search(rf"^layout:\s+{re.escape(layout)}$", query, re.M), query

    def key_at(self, *keys):
        # By key code, which xdotool sends as it is: by name it looks the
        # key up in the layout, or binds a spare key code to it.
        for chord in keys:
            *held, last = (str(KEY_CODES[name]) for name in chord.split("+"))
            steps = [step for code in held for step in ("keydown", code)] + ["key", last]
            steps += [step for code in reversed(held) for step in ("keyup", code)]
            subprocess.run(["xdotool", *steps], env=self.env, check=True)

    def click_at(self, x, y):
        # No --sync: it waits for the pointer to move, forever when it is there already.
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env, check=True)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
        return True

    def close_window(self, window):
        subprocess.run(["wmctrl", "-i", "-c", window.handle], env=self.env, check=True)

    def minimize(self, window):
        subprocess.run(["xdotool", "windowminimize", window.handle], env=self.env, check=True)

    def activate(self, window, twice=False):
        assert not twice, "activated twice only where the desktop can"
        subprocess.run(["wmctrl", "-i", "-a", window.handle], env=self.env, check=True)

    def move(self, window, x, y):
        subprocess.run(["xdotool", "windowmove", window.handle, str(x), str(y)], env=self.env, check=True)
