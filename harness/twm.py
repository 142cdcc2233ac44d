"""An X11 desktop whose window manager speaks the ICCCM alone, as twm does:
no EWMH hint of its own (no check window, no active window, no client list,
no frame extents), a title bar that shows a window's WM_NAME, and the focus
where the pointer is. Its windows are read as such a window manager reads
them: the frames it made, bottom to top, each with the client it holds (the
child with WM_STATE), captioned by WM_NAME."""

import os

from harness.x11 import X11Desktop

CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "twmrc")
# No taskbar, and no way in of ours to close, minimize or move a window: twm
# does those from its own menus and title bar buttons.
ABILITIES = frozenset({"x11", "keys", "layouts", "clicks", "focus", "windows", "geometry", "icccm names", "pictures"})


class TwmDesktop(X11Desktop):
    """Xvfb with twm on harness/twmrc."""

    def __init__(self, name, *command, **options):
        super().__init__(name, *command, "-f", CONFIG, **options)
        self.abilities = ABILITIES

    def _window_manager_ready(self):
        # twm makes its icon manager (unmapped) once it manages the screen.
        return bool(self._run("xdotool", "search", "--name", "^TWM Icon Manager$").stdout.strip())

    def _children(self, *window):
        """A window's children (xwininfo's -id ID, or -root), top first."""
        tree = self._run("xwininfo", *window, "-children").stdout
        return [line.split()[0] for line in tree.splitlines() if line.strip().startswith("0x")]

    def _managed(self):
        # The root's children: twm's frames.
        clients = []
        for frame in reversed(self._children("-root")):
            if "IsViewable" not in self._run("xwininfo", "-id", frame).stdout:
                continue
            clients += [child for child in self._children("-id", frame) if self.property(child, "WM_STATE")]
        return clients

    def _active(self):
        return (self._focus() or (None,))[0]

    def _caption(self, handle):
        return self._icccm_name(handle, "WM_NAME")

    def _frame(self, window, client):
        # The frame twm put the window in, with its border.
        parent = self._run("xwininfo", "-id", window, "-tree").stdout
        frame = next(line.split()[3] for line in parent.splitlines() if line.strip().startswith("Parent window id:"))
        info = self._run("xwininfo", "-id", frame).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        x, y, width, height, border = (int(fields[key]) for key in (
            "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height", "Border width"))
        # As a person sees it: twm reads no Motif hints and frames the
        # borderless background too, its title bar above the screen.
        left, top = max(x - border, 0), max(y - border, 0)
        right = min(x + width + border, self.screen[0])
        bottom = min(y + height + border, self.screen[1])
        return left, top, right - left, bottom - top

    def _fullscreen(self, state, frame, client):
        # Its title bar stands above the screen where the window covers it.
        return client == (0, 0, *self.screen)
