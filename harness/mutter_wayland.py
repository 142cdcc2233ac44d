"""GNOME's compositor, mutter, headless on a virtual monitor: keys come in
through its remote desktop service. Plain mutter reports no windows (GNOME
Shell does), and its screen casts, which its absolute pointer and its
pictures need, need PipeWire: so it gives no window list, clicks or
pictures here."""

import time

from harness.wayland import WaylandDesktop

REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
DISPLAY_CONFIG = ("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig", "org.gnome.Mutter.DisplayConfig")

# X keysyms of xdotool's key names; a single letter or digit is its own.
KEYSYMS = {"Return": 0xff0d, "space": 0x20, "Tab": 0xff09, "Escape": 0xff1b, "BackSpace": 0xff08,
           "Delete": 0xffff, "Home": 0xff50, "End": 0xff57, "Left": 0xff51, "Up": 0xff52, "Right": 0xff53,
           "Down": 0xff54, "Page_Up": 0xff55, "Page_Down": 0xff56, "F1": 0xffbe, "F4": 0xffc1,
           "shift": 0xffe1, "ctrl": 0xffe3, "alt": 0xffe9, "super": 0xffeb}


class MutterDesktop(WaylandDesktop):
    """mutter --headless. At scale 2 the monitor has twice the screen's
    pixels and is set to scale 2 over DisplayConfig, as GNOME's settings do."""

    compositor_name = "mutter"
    abilities = frozenset({"wayland", "own title bars", "keys", "focus", "scale"})
    bus_names = (REMOTE_DESKTOP, DISPLAY_CONFIG[0])

    def _command(self):
        width, height = self.screen
        return ["mutter", "--wayland", "--headless", "--no-x11", f"--wayland-display={self.socket_name}",
                "--virtual-monitor", f"{width * self.scale}x{height * self.scale}"]

    def compositor_env(self):
        env = super().compositor_env()
        # Settings from the schemas' defaults, not from a dconf of the caller's.
        env["GSETTINGS_BACKEND"] = "memory"
        return env

    def _ready(self):
        if self.scale != 1:
            self._set_scale()
        self.remote = MutterInput(self)

    def _set_scale(self):
        serial, monitors, _, _ = self.bus.call(*DISPLAY_CONFIG, "GetCurrentState")
        (connector, _, _, _), modes, _ = monitors[0]
        mode = next(mode for mode in modes if mode[6].get("is-current"))
        self.bus.call(*DISPLAY_CONFIG, "ApplyMonitorsConfig", "(uua(iiduba(ssa{sv}))a{sv})",
                      (serial, 1, [(0, 0, float(self.scale), 0, True, [(connector, mode[0], {})])], {}))
        self._wait(f"scale {self.scale}", lambda: self.bus.call(*DISPLAY_CONFIG, "GetCurrentState")[2][0][2]
                   == self.scale)

    def key(self, *keys):
        self.remote.key(*keys)


class MutterInput:
    """Keys through one remote desktop session, kept for the desktop's life:
    mutter removes its virtual keyboard when the session ends, and the window
    that had the keys loses its focus."""

    def __init__(self, desktop):
        self.bus = desktop.bus
        self.session, = self.bus.call(REMOTE_DESKTOP, "/org/gnome/Mutter/RemoteDesktop", REMOTE_DESKTOP,
                                      "CreateSession")
        self._session_call("Start")
        # The first key makes mutter create the virtual keyboard, and is lost
        # on the way (the client sees only its release): a Shift tap takes
        # that place.
        self._keysym(KEYSYMS["shift"], True)
        self._keysym(KEYSYMS["shift"], False)
        time.sleep(0.3)

    def key(self, *keys):
        for combination in keys:
            syms = [KEYSYMS[name] if name in KEYSYMS else ord(name) if len(name) == 1 else KEYSYMS[name.lower()]
                    for name in combination.split("+")]
            for sym in syms:
                self._keysym(sym, True)
            for sym in reversed(syms):
                self._keysym(sym, False)

    def _keysym(self, sym, pressed):
        self._session_call("NotifyKeyboardKeysym", "(ub)", (sym, pressed))

    def _session_call(self, method, signature=None, args=()):
        return self.bus.call(REMOTE_DESKTOP, self.session, REMOTE_DESKTOP + ".Session", method, signature, args)
