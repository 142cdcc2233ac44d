"""KDE Plasma's compositor, KWin, on a virtual screen: it draws title bars
itself (Breeze), reports its windows to scripts, takes keys and clicks from
our fake-input client and screenshots over D-Bus."""

import json
import os
import re
import select
import shutil
import subprocess
import uuid

from harness.desktop import Window
from harness.pictures import write_png
from harness.wayland import WaylandDesktop
from harness.waiting import Timeout, wait_until

KWIN = "/usr/bin/kwin_wayland"
SCREENSHOT = ("org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2")

LIST_WINDOWS = """
print(TOKEN + JSON.stringify(workspace.clientList().map(w => ({
    caption: w.caption, frame: [w.frameGeometry.x, w.frameGeometry.y, w.frameGeometry.width, w.frameGeometry.height],
    buffer: [w.bufferGeometry.x, w.bufferGeometry.y, w.bufferGeometry.width, w.bufferGeometry.height],
    active: w.active, fullscreen: w.fullScreen, transient: w.transient, skip_taskbar: w.skipTaskbar,
    minimized: w.minimized, id: String(w.internalId), stacking: w.stackingOrder}))));
"""

# One window, by KWin's id of it: captions may be shared.
ACT_ON_WINDOW = """
const found = workspace.clientList().filter(w => String(w.internalId) == ID);
found.forEach(w => {
    if (ACTION == "close") w.closeWindow();
    if (ACTION == "minimize") w.minimized = true;
    if (ACTION == "activate") { w.minimized = false; workspace.activeClient = w; }
});
print(TOKEN + found.length);
"""

# The window activated, and once more the moment another window takes the
# activation from it: a second click on its taskbar button that lands just
# as the program brings its page in front. Stays loaded to watch.
ACTIVATE_TWICE = """
const target = workspace.clientList().filter(w => String(w.internalId) == ID)[0];
let again = true;
workspace.clientActivated.connect(w => {
    if (!again || !w || w === target) return;
    again = false;
    workspace.activeClient = target;
    print(TOKEN + "the taskbar button clicked again as " + JSON.stringify(w.caption) + " took the activation");
});
target.minimized = false;
workspace.activeClient = target;
"""

# KWin's account of a client's xdg_activation_v1 requests (its kwin_core
# category, debug lines included), as KWin 5.27 words it.
ACTIVATION_LINES = (
    ("Cannot grant a token", "KWin refused the program a token: the window it asked on behalf of was not active"),
    ("Refusing to activate", "KWin refused to bring {} in front: another window was activated after its token"),
    ("Activation requested while owner isn't active",
     "KWin refused to bring {} in front: the window its token was for was no longer active"),
    ("activating", "KWin brought {} in front"),
)

# A window's program as KWin's taskbar groups it: its resource class, which
# is a Wayland window's app_id.
APPLICATION_OF_WINDOW = """
print(TOKEN + JSON.stringify(workspace.clientList().filter(w => String(w.internalId) == ID)
    .map(w => String(w.resourceClass))[0] || null));
"""


class KwinDesktop(WaylandDesktop):
    """kwin_wayland --virtual. Keys and clicks need the fake-input client
    that SETUP_KWIN_FAKE_INPUT names."""

    compositor_name = "kwin_wayland"
    bus_names = ("org.kde.KWin",)

    def __init__(self, name, screen=(1024, 768), scale=1):
        super().__init__(name, screen, scale)
        self.input_client = os.environ.get("SETUP_KWIN_FAKE_INPUT")
        self.abilities = frozenset({"wayland", "server decorations", "focus", "windows", "geometry", "taskbar",
                                    "centres", "pictures", "close", "minimize", "activate twice", "scale"}
                                   | ({"keys", "clicks"} if self.input_client else set()))

    def _command(self):
        # Debian's kwin_wayland carries a file capability that a sandbox
        # without it in its bounding set refuses to run; a copy has none.
        kwin = os.path.join(self.tmp, "kwin_wayland")
        shutil.copy(KWIN, kwin)
        width, height = self.screen
        command = [kwin, "--virtual", "--socket", self.socket_name, "--width", str(width), "--height", str(height),
                   "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities"]
        return command + (["--scale", str(self.scale)] if self.scale != 1 else [])

    def compositor_env(self):
        env = super().compositor_env()
        # Fake input and screenshots for any client; scripts' print() on stderr.
        env.update({"KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1", "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS": "1",
                    "QT_LOGGING_RULES": "js.debug=true;kwin_core.debug=true"})
        return env

    def _ready(self):
        # The screenshot effect is loaded a moment after kwin takes the name.
        self._wait("kwin's screenshot service", lambda: "CaptureActiveScreen" in self.bus.call(
            SCREENSHOT[0], SCREENSHOT[1], "org.freedesktop.DBus.Introspectable", "Introspect")[0])
        self.script = KwinScript(self)
        self.input = KwinInput(self, self.input_client) if self.input_client else None

    def screenshot(self, path):
        """The screen in the output's own pixels (twice the screen size at
        scale 2)."""
        read_end, write_end = os.pipe()
        try:
            info, = self.bus.call(*SCREENSHOT, "CaptureActiveScreen", "(a{sv}h)",
                                  ({"native-resolution": self.bus.GLib.Variant("b", True)}, 0), fds=(write_end,))
        finally:
            os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            data = pipe.read()
        width, height, stride = info["width"], info["height"], info["stride"]
        # A QImage of 32-bit pixels, in memory B, G, R, A (or X).
        rgb = bytearray(width * height * 3)
        for y in range(height):
            row = data[y * stride:y * stride + width * 4]
            out = y * width * 3
            rgb[out:out + width * 3:3], rgb[out + 1:out + width * 3:3], rgb[out + 2:out + width * 3:3] = \
                row[2::4], row[1::4], row[0::4]
        write_png(path, width, height, bytes(rgb))
        return True

    def key(self, *keys):
        self.input.key(*keys)

    def click_at(self, x, y):
        self.input.click_at(x, y)

    def windows(self):
        """KWin's managed windows, topmost first; the handle is KWin's id."""
        return [Window(w["caption"], tuple(w["frame"]), tuple(w["buffer"]), active=w["active"],
                       fullscreen=w["fullscreen"], transient=w["transient"], skip_taskbar=w["skip_taskbar"],
                       minimized=w["minimized"], handle=w["id"])
                for w in sorted(self.script.run(LIST_WINDOWS), key=lambda w: w["stacking"], reverse=True)]

    def application(self, window):
        return self.script.run(APPLICATION_OF_WINDOW, ID=window.handle)

    def _act(self, action, window):
        done = self.script.run(ACT_ON_WINDOW, ACTION=action, ID=window.handle)
        assert done == 1, f"kwin: no window {window.caption!r} to {action}"

    def close_window(self, window):
        self._act("close", window)

    def minimize(self, window):
        self._act("minimize", window)

    def activate(self, window, twice=False):
        if not twice:
            self._act("activate", window)
            return
        token = self.script.start(ACTIVATE_TWICE, ID=window.handle)
        try:
            wait_until(f"another window to take the activation from {window.caption!r}",
                       lambda: token in self.log(), seen=lambda: self.activation_story(0))
        finally:
            self.script.stop(token)

    def activation_mark(self):
        return len(self.log())

    def activation_story(self, mark):
        steps, asked = ["the taskbar button clicked"], False
        for line in self.log()[mark:].splitlines():
            again = re.search(r"kwin-script-\w+:(the taskbar button clicked again as .*)", line)
            if again:
                steps.append(again[1])
                asked = False
            if not line.startswith("kwin_core: "):
                continue
            for start, step in ACTIVATION_LINES:
                if line[len("kwin_core: "):].startswith(start):
                    caption = re.search(r'caption="(.*?)"', line)
                    steps.append(step.format(repr(caption[1]) if caption else "a window"))
                    asked = True
        if not asked:
            steps.append("the program asked KWin for no token and no activation")
        return "What KWin did: " + "; then ".join(steps)


class KwinScript:
    """A JavaScript run inside KWin (org.kde.kwin.Scripting): what it print()s
    after TOKEN comes back through KWin's log, as JSON."""

    def __init__(self, desktop):
        self.desktop = desktop

    SCRIPTING = ("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting")

    def run(self, source, timeout=10.0, **values):
        """Runs source with TOKEN and the given values defined in it; returns
        what the script printed after TOKEN."""
        token = self.start(source, **values)
        try:
            line = wait_until("the KWin script's answer", lambda: next(
                (line for line in self.desktop.log().splitlines() if token in line), None), timeout)
        finally:
            self.stop(token)
        return json.loads(line.split(token, 1)[1])

    def start(self, source, **values):
        """Loads and runs source, which stays in KWin (to watch its signals)
        until stop(token); returns its TOKEN."""
        token = f"kwin-script-{uuid.uuid4().hex}:"
        path = os.path.join(self.desktop.tmp, token[:-1] + ".js")
        with open(path, "w") as script:
            for name, value in {"TOKEN": token, **values}.items():
                script.write(f"const {name} = {json.dumps(value)};\n")
            script.write(source)
        number, = self.desktop.bus.call(*self.SCRIPTING, "loadScript", "(ss)", (path, token[:-1]))
        # KWin 5.27 puts a loaded script at /<number>.
        self.desktop.bus.call("org.kde.KWin", f"/{number}", "org.kde.kwin.Script", "run")
        return token

    def stop(self, token):
        self.desktop.bus.call(*self.SCRIPTING, "unloadScript", "(s)", (token[:-1],))
        os.remove(os.path.join(self.desktop.tmp, token[:-1] + ".js"))


class KwinInput:
    """Keys and clicks through KWin's fake-input protocol: one client for the
    desktop's life, started before the program (KWin gives every client of
    the protocol devices of its own, and a program that sees a new pointer
    come may miss the first click on it)."""

    def __init__(self, desktop, client):
        self.process = desktop.spawn([client], env=desktop.own_env(), stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)
        self._answer("ready", "starting")

    def key(self, *keys):
        self._send("key", *keys)

    def click_at(self, x, y):
        """At x, y in KWin's logical pixels (those of windows())."""
        self._send("click", x, y)

    def _send(self, *command):
        """Returns once KWin has handled the command."""
        self.process.stdin.write(" ".join(str(word) for word in command) + "\n")
        self.process.stdin.flush()
        self._answer("ok", command)

    def _answer(self, expected, command):
        if not select.select([self.process.stdout], [], [], 20)[0]:
            raise Timeout(f"kwin_fake_input did not answer {command}")
        answer = self.process.stdout.readline().strip()
        assert answer == expected, f"kwin_fake_input: {command}: {answer or 'ended'}"
