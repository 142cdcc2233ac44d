"""sway, the tiling Wayland compositor: its tree (swaymsg) tells where each
window stands and which has the focus."""

import json
import os
import subprocess

from harness.desktop import Window
from harness.wlroots import WlrootsDesktop

CONFIG = """\
output HEADLESS-1 mode {width}x{height} scale {scale}
"""


class SwayDesktop(WlrootsDesktop):
    compositor_name = "sway"
    # Not "centres": sway centres a floating window's body, its title bar
    # standing above the middle.
    abilities = frozenset({"wayland", "server decorations", "keys", "focus", "windows", "geometry", "pictures", "close"})

    def _compositor_command(self):
        config = os.path.join(self.tmp, "sway.config")
        width, height = self.screen
        with open(config, "w") as out:
            out.write(CONFIG.format(width=width * self.scale, height=height * self.scale, scale=self.scale))
        return ["sway", "--config", config]

    def _ready(self):
        super()._ready()
        self._wait("sway's IPC socket", lambda: self._ipc_socket() is not None)
        # As sway tells every program of its session.
        self.env["SWAYSOCK"] = self._ipc_socket()

    def _ipc_socket(self):
        runtime = self.env["XDG_RUNTIME_DIR"]
        found = [name for name in os.listdir(runtime) if name.startswith("sway-ipc.")]
        return os.path.join(runtime, found[0]) if found else None

    def _swaymsg(self, *args):
        return subprocess.run(["swaymsg", "-s", self._ipc_socket(), *args], capture_output=True, text=True,
                              timeout=10).stdout

    def _tree(self):
        return json.loads(self._swaymsg("-t", "get_tree", "--raw"))

    def _nodes(self, node=None):
        """Every node of sway's tree, floating ones too."""
        node = self._tree() if node is None else node
        yield node
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            yield from self._nodes(child)

    def windows(self):
        """The windows of sway's tree, floating ones first (they stand above
        the tiled ones); sway tells nothing of parents. The frame counts the
        title bar sway draws above a window."""
        tree = self._tree()
        floating, tiled = [], []

        def walk(node, into):
            for child in node.get("floating_nodes", []):
                walk(child, floating)
            for child in node.get("nodes", []):
                walk(child, into)
            if node.get("pid"):
                rect, inner, deco = node["rect"], node["window_rect"], node["deco_rect"]
                frame = (rect["x"], rect["y"] - deco["height"], rect["width"], rect["height"] + deco["height"])
                client = (rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"])
                into.append(Window(node.get("name") or "", frame, client, active=node["focused"],
                                   fullscreen=node.get("fullscreen_mode", 0) != 0, handle=node["id"]))
        walk(tree, tiled)
        return list(reversed(floating)) + tiled

    def application(self, window):
        found = [node for node in self._nodes() if node.get("id") == window.handle]
        return found[0].get("app_id") if found else None

    def close_window(self, window):
        self._swaymsg(f"[con_id={window.handle}]", "kill")
