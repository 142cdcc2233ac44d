"""GNOME Shell on Wayland, headless on a virtual monitor, as GNOME's session
runs it: with its default settings (modal dialogs attached to their parent),
past the overview it opens at start. It needs a system bus (a private one
here) and, so that it does not look for logind, no /run/systemd (a mount
namespace of its own hides it). A small extension of the test's own turns on
unsafe mode, in which GNOME Shell answers org.gnome.Shell.Eval (its windows)
and org.gnome.Shell.Screenshot (pictures); keys come through mutter's remote
desktop service."""

import json
import os
import subprocess

from harness.desktop import Window
from harness.mutter_wayland import DISPLAY_CONFIG, REMOTE_DESKTOP, MutterDesktop
from harness.waiting import wait_until

SHELL = ("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell")
SCREENSHOT = ("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot")
EXTENSION = "setup-e2e@setup.invalid"

EXTENSION_JS = """\
const Main = imports.ui.main;

function init() {}

function enable() {
    // No banner over the windows ("System was put in unsafe mode" first).
    Main.messageTray.bannerBlocked = true;
    global.context.unsafe_mode = true;
    // A session that starts the wizard from the desktop is past the overview.
    if (Main.layoutManager._startingUp)
        Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
    else
        Main.overview.hide();
}

function disable() {}
"""

LIST_WINDOWS = """
global.get_window_actors().map(a => a.meta_window).filter(w => !w.is_override_redirect()).map(w => {
    const f = w.get_frame_rect(), b = w.get_buffer_rect();
    return {caption: w.get_title() || '', frame: [f.x, f.y, f.width, f.height], buffer: [b.x, b.y, b.width, b.height],
            active: w.has_focus(), fullscreen: w.is_fullscreen(), transient: !!w.get_transient_for(),
            skip_taskbar: w.is_skip_taskbar(), minimized: w.minimized, id: w.get_id(), layer: w.get_layer(),
            modal: w.get_window_type() == 4};  // Meta.WindowType.MODAL_DIALOG
}).sort((a, b) => b.layer - a.layer)
"""

# A system bus of the desktop's own, that anybody may use.
SYSTEM_BUS = """\
<busconfig>
  <type>system</type>
  <listen>unix:path={path}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
"""

WITHOUT_LOGIND = 'mount -t tmpfs none /run/systemd 2>/dev/null || true; exec "$@"'


class GnomeShellDesktop(MutterDesktop):
    compositor_name = "gnome-shell"
    bus_names = (REMOTE_DESKTOP, DISPLAY_CONFIG[0], SHELL[0], SCREENSHOT[0])
    # Keys through mutter's remote desktop; no clicks (its absolute pointer
    # needs a screen cast, and with it PipeWire).
    abilities = frozenset({"wayland", "own title bars", "gnome session", "keys", "focus", "windows", "centres",
                           "dialogs", "pictures", "close", "scale"})
    current_desktop = "GNOME"

    def _command(self):
        width, height = self.screen
        return ["unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", WITHOUT_LOGIND, "sh",
                "gnome-shell", "--wayland", "--headless", "--no-x11", f"--wayland-display={self.socket_name}",
                "--virtual-monitor", f"{width * self.scale}x{height * self.scale}"]

    def compositor_env(self):
        env = super().compositor_env()
        self._start_system_bus()
        env["DBUS_SYSTEM_BUS_ADDRESS"] = self.system_bus
        # GNOME's own defaults, and the test's extension, from a keyfile in a
        # home of the desktop's own.
        home = os.path.join(self.tmp, "home")
        extension = os.path.join(env["XDG_DATA_HOME"], "gnome-shell", "extensions", EXTENSION)
        os.makedirs(extension, exist_ok=True)
        with open(os.path.join(extension, "metadata.json"), "w") as out:
            json.dump({"uuid": EXTENSION, "name": "Setup e2e", "description": "Unsafe mode for the e2e tests",
                       "shell-version": ["43"]}, out)
        with open(os.path.join(extension, "extension.js"), "w") as out:
            out.write(EXTENSION_JS)
        settings = os.path.join(env["XDG_CONFIG_HOME"], "glib-2.0", "settings")
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, "keyfile"), "w") as out:
            # No welcome tour over the desktop either.
            out.write(f"[org/gnome/shell]\nenabled-extensions=['{EXTENSION}']\n"
                      "welcome-dialog-last-shown-version='999'\n")
        os.makedirs(home, exist_ok=True)
        env.update({"GSETTINGS_BACKEND": "keyfile", "HOME": home, "XDG_SESSION_TYPE": "wayland"})
        return env

    def _start_system_bus(self):
        path = os.path.join(self.tmp, "system-bus")
        config = os.path.join(self.tmp, "system-bus.conf")
        with open(config, "w") as out:
            out.write(SYSTEM_BUS.format(path=path))
        self.spawn(["dbus-daemon", "--config-file", config, "--nofork", "--nopidfile"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        self.system_bus = f"unix:path={path}"
        wait_until("the system bus", lambda: os.path.exists(path))

    def _ready(self):
        super()._ready()
        self._wait("GNOME Shell's unsafe mode", lambda: self.eval("true") is True)
        self._wait("the overview to close", lambda: self.eval("Main.overview.visible") is False)

    def eval(self, code):
        """What the code gives, inside GNOME Shell; None where it fails."""
        ok, result = self.bus.call(*SHELL, "Eval", "(s)", (code,))
        return json.loads(result) if ok and result else None

    def windows(self):
        """GNOME Shell's windows, topmost first; the client area is Qt's
        whole surface (its own title bar drawn inside it)."""
        return [Window(w["caption"], tuple(w["frame"]), tuple(w["buffer"]), active=w["active"],
                       fullscreen=w["fullscreen"], transient=w["transient"], skip_taskbar=w["skip_taskbar"],
                       minimized=w["minimized"], handle=w["id"])
                for w in self.eval(LIST_WINDOWS) or []]

    def dialog(self, window):
        """What GNOME Shell makes of the window: whether it takes it for a
        modal dialog, and whether it would minimize or maximize it (its
        title bar's buttons ask for that)."""
        return self.eval(f"global.get_window_actors().map(a => a.meta_window).filter(w => w.get_id() == "
                         f"{window.handle}).map(w => ({{modal: w.get_window_type() == 4, "
                         f"minimize: w.can_minimize(), maximize: w.can_maximize()}}))[0]")

    def application(self, window):
        # Mutter gives a Wayland window's app_id as its WM class.
        return self.eval(f"global.get_window_actors().map(a => a.meta_window).filter(w => w.get_id() == "
                         f"{window.handle}).map(w => w.get_wm_class())[0]")

    def work_area(self):
        """The screen less GNOME Shell's top bar."""
        return tuple(self.eval("(a => [a.x, a.y, a.width, a.height])"
                               "(Main.layoutManager.getWorkAreaForMonitor(Main.layoutManager.primaryIndex))"))

    def pixels_per_unit(self):
        # Mutter lays monitors out in their own pixels unless fractional
        # scaling (scale-monitor-framebuffer) is on, and it is off by default.
        return 1

    def screenshot(self, path):
        ok, _ = self.bus.call(*SCREENSHOT, "Screenshot", "(bbs)", (False, False, path), timeout=20)
        assert ok, "GNOME Shell took no picture"

    def close_window(self, window):
        self.eval(f"global.get_window_actors().map(a => a.meta_window).filter(w => w.get_id() == {window.handle})"
                  f".forEach(w => w.delete(global.get_current_time()))")
