"""An X11 desktop of its own: a virtual X server, a window manager of the
common desktops (or none, as a kiosk terminal runs), and a panel when asked."""

import os
import random
import select
import subprocess
import time

from tests.desktop.desktop import Desktop
from tests.desktop.waiting import Timeout, wait_until

# How each window manager is started on a bare X server of its own.
WINDOW_MANAGERS = {
    "openbox": ["openbox"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
    "kwin_x11": ["kwin_x11", "--replace"],
    "none": None,
}


class X11Desktop(Desktop):
    kind = "x11"

    def __init__(self, window_manager="openbox", screen=(1024, 768), panel=False):
        super().__init__(screen)
        self.window_manager = window_manager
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
        command = WINDOW_MANAGERS[self.window_manager]
        if command is None:
            return
        log = os.path.join(self.tmp, "window-manager.log")
        env = self.own_env()
        env["QT_QPA_PLATFORM"] = "xcb"
        # Should a window manager still fail to open the display, it gives up
        # at once, and a second start gets through.
        for _ in range(3):
            wm = self.spawn(command, env=env, stdout=open(log, "wb"), stderr=subprocess.STDOUT)
            try:
                wait_until("the window manager", lambda: wm.poll() is not None or subprocess.run(
                    ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
                    text=True).stdout.count("window id"))
            except Timeout:
                break
            if wm.poll() is None:
                return
            self.processes.forget(wm)
            time.sleep(0.2)
        with open(log, "rb") as output:
            raise Timeout(f"{self.window_manager} did not start on {self.env['DISPLAY']}: {output.read()!r}")

    def screenshot(self, path):
        """The whole screen as a person sees it."""
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
