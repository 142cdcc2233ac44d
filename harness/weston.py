"""weston's desktop shell, headless: the reference compositor. Its headless
backend has no seat, so nothing takes keys or clicks and no window is ever
active: programs there are driven through the accessibility tree only. Its
scene graph tells where each window stands, and its screenshooter gives
pictures."""

import os
import re
import shutil
import subprocess

from harness.desktop import Window
from harness.wayland import WaylandDesktop

FULLSCREEN_LAYER = 0xb0000000
# A toplevel of a live client (PID 0: a closed window, fading out).
VIEW = re.compile(r"\tView \d+ \(role xdg_toplevel, PID [1-9]\d*, surface ID \d+, (.*), 0x[0-9a-f]+\):$")
FADING = re.compile(r"^\tView \d+ \(role xdg_toplevel, PID 0,", re.MULTILINE)
LABEL = re.compile(r"top-level window(?: '(.*?)')?(?: of (.*))?$")
BOX = r"\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)"


class WestonDesktop(WaylandDesktop):
    compositor_name = "weston"
    abilities = frozenset({"wayland", "own title bars", "windows", "pictures"})
    backend = "headless-backend.so"

    def _command(self):
        width, height = self.screen
        # pixman: the headless default renders nothing to take a picture of;
        # --debug: the screenshooter and the scene graph are debug tools.
        command = ["weston", f"--backend={self.backend}", "--use-pixman", "--debug", "--no-config",
                   f"--socket={self.socket_name}", f"--width={width}", f"--height={height}"]
        return command + ([f"--scale={self.scale}"] if self.scale != 1 else [])

    def _ready(self):
        # The shell's own client draws the background a moment after the
        # socket opens, and the screen fades in from black for about a second
        # (a full-screen view in the top layer, gone when done).
        def shown():
            graph = self.scene_graph()
            return "background for output" in graph and "(pos 0xffffffff):\n\t[no views]" in graph
        self._wait("the shell's background to fade in", shown)

    def scene_graph(self):
        return subprocess.run(["weston-debug", "scene-graph"], env=self.own_env(), capture_output=True,
                              text=True, timeout=10).stdout

    def screenshot(self, path):
        # weston-screenshooter names its file itself, in its current folder.
        folder = os.path.join(self.tmp, "screenshot")
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["weston-screenshooter"], env=self.own_env(), cwd=folder, check=True,
                       capture_output=True, timeout=20)
        taken = [name for name in os.listdir(folder) if name.endswith(".png")]
        if len(taken) != 1:
            return False
        shutil.move(os.path.join(folder, taken[0]), path)
        return True

    def windows(self):
        """The shell's toplevels, topmost first, from its scene graph: title,
        app id (the handle), where it shows, and whether it is in the
        full-screen layer.
        The client area is the opaque part Qt marks (its title bar is drawn
        round it), to a pixel or two; weston tells nothing of activity or parents."""
        found, layer = [], None
        lines = self.scene_graph().splitlines()
        for index, line in enumerate(lines):
            if line.startswith("Layer "):
                layer = int(re.search(r"pos (0x[0-9a-f]+)", line).group(1), 16)
            view = VIEW.match(line)
            if not view:
                continue
            label = LABEL.match(view.group(1))
            details = "\n".join(lines[index + 1:index + 6])
            x1, y1, x2, y2 = (int(v) for v in re.search(r"position: " + BOX, details).groups())
            opaque = re.search(r"\[opaque: " + BOX, details)
            cx1, cy1, cx2, cy2 = (int(v) for v in opaque.groups()) if opaque else (x1, y1, x2, y2)
            found.append(Window(label.group(1) or "", (x1, y1, x2 - x1, y2 - y1), (cx1, cy1, cx2 - cx1, cy2 - cy1),
                                fullscreen=layer == FULLSCREEN_LAYER, handle=label.group(2)))
        return found


class WestonSessionDesktop(WestonDesktop):
    """weston as a session runs it, with a seat: its X11 backend, nested in
    a window on a virtual X server of its own, whose keyboard and pointer
    are weston's. Keys and clicks go in as X input (XTEST) to that window.
    weston draws no title bars: a window is closed by a click on the close
    box the program draws."""

    abilities = frozenset({"wayland", "own title bars", "keys", "clicks", "focus", "windows", "pictures", "close"})
    backend = "x11-backend.so"

    def _start_display(self):
        from harness.x11 import X11Desktop
        self.x_server = X11Desktop(f"{self.name}-host", screen=self.screen)
        self.x_server.__enter__()
        super()._start_display()
        # The pointer in weston's window, so that the X server's keys go there.
        subprocess.run(["xdotool", "mousemove", "1", "1"], env=self.x_server.env, check=True)

    def compositor_env(self):
        env = super().compositor_env()
        env["DISPLAY"] = self.x_server.env["DISPLAY"]
        return env

    def key(self, *keys):
        self.x_server.key(*keys)

    def click_at(self, x, y):
        self.x_server.click_at(x, y)

    def in_front(self, caption):
        # weston hands the keyboard to the window below a closed one only
        # once the closed one has faded out, most of a second later: a key
        # typed meanwhile reaches no window.
        if FADING.search(self.scene_graph()):
            return None
        return super().in_front(caption)

    def keys_go_to(self):
        return "no window, while a closed one fades out" if FADING.search(self.scene_graph()) else None

    def close_window(self, window):
        """A click on the close box at the right end of the window's own
        title bar: the square the bar's height makes, above its client area."""
        x, y, width, _ = window.frame
        bar = window.client[1] - y
        assert bar > 0, f"{window.caption!r} has no title bar of its own: {window}"
        self.click_at(x + width - bar // 2, y + bar // 2)

    def close(self):
        super().close()
        if getattr(self, "x_server", None) is not None:
            self.x_server.close()
