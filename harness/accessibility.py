"""A program read the way a screen reader reads it: through the accessibility
tree (AT-SPI) on the desktop's session bus."""

import os

from harness.waiting import No, wait_until


class AccessibilityTree:
    """The windows and controls of one process. The screen reader's side joins
    the desktop's buses as it is made."""

    def __init__(self, desktop, pid):
        # libatspi finds the buses through these, as it connects at import.
        for key in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            if key in desktop.env:
                os.environ[key] = desktop.env[key]
            else:
                os.environ.pop(key, None)
        import pyatspi
        from gi.repository import Atspi
        # A call to a program that is going away waits for its answer; the
        # default of 25 s would stall every poll made while it ends.
        Atspi.set_timeout(2000, 10000)
        self.atspi = pyatspi
        self.pid = pid

    def application(self):
        desktop = self.atspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def windows(self):
        """The program's windows on screen: (role, name, accessible)."""
        app = self.application()
        if app is None:
            return []
        app.clear_cache()
        found = []
        for window in app:
            if window is not None and window.getState().contains(self.atspi.STATE_SHOWING):
                found.append((window.getRoleName(), window.name, window))
        return found

    def window_names(self):
        return [name for _, name, _ in self.windows()]

    def wait_window(self, name, what=None, has=None, ready=None, active=True, seen=None):
        """A window of that name (any name for None) on screen, and active
        unless told otherwise; with has, one holding a control of that name;
        with ready, one for which ready(window) holds too. On giving up, says
        why each window was not the one, and what seen() tells."""
        wanted = [f"named {name!r}" if name is not None else "of any name",
                  *([f"holding a control named {has!r}"] if has is not None else []),
                  *(["active"] if active else []), *(["ready for input"] if ready is not None else [])]

        def find():
            refused = []
            for role, window_name, window in self.windows():
                why = None
                if name not in (None, window_name):
                    why = "another name"
                elif has is not None and not self.find(window, name=has):
                    why = f"no control named {has!r}"
                elif active and not self.has_state(window, self.atspi.STATE_ACTIVE):
                    why = "not active"
                elif ready is not None:
                    answer = ready(window)
                    if answer:
                        return window
                    why = str(answer) if isinstance(answer, No) else "not ready"
                if why is None:
                    return window
                refused.append(f"{role} {window_name!r}: {why}")
            return No(f"a window {', '.join(wanted)}; the program shows "
                      + ("; ".join(refused) if refused else "no window"))
        return wait_until(what or f"a window named {name!r}", find, seen=seen)

    def describe(self):
        """The windows on screen as a screen reader would list them, for a
        message."""
        try:
            shown = [f"{role} {name!r}{' (active)' if self.active(window) else ''}"
                     for role, name, window in self.windows()]
        except Exception as error:  # the program may be going away
            return f"nothing readable ({error})"
        return ", ".join(shown) or "no window"

    def find(self, root, role=None, name=None):
        return next(iter(self.find_all(root, role, name)), None)

    def find_all(self, root, role=None, name=None):
        found = []

        def walk(node):
            for child in node:
                if child is None:
                    continue
                if (role is None or child.getRoleName() == role) and (name is None or child.name == name):
                    found.append(child)
                walk(child)
        walk(root)
        return found

    def control(self, window, name, role=None):
        node = self.find(window, role=role, name=name)
        assert node is not None, f"no control named {name!r} in {window.name!r}"
        return node

    def has_state(self, node, state):
        node.clear_cache()
        return node.getState().contains(state)

    def enabled(self, node):
        return self.has_state(node, self.atspi.STATE_SENSITIVE)

    def focused(self, node):
        return self.has_state(node, self.atspi.STATE_FOCUSED)

    def checked(self, node):
        return self.has_state(node, self.atspi.STATE_CHECKED)

    def active(self, node):
        return self.has_state(node, self.atspi.STATE_ACTIVE)

    def text(self, node):
        node.clear_cache()
        return node.queryText().getText(0, -1)

    def extents(self, node):
        """Where the node is on the screen: x, y, width, height (on Wayland,
        where no client knows its place, relative to its window)."""
        box = node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def message_text(self, box):
        return " ".join(label.name for label in self.find_all(box, role="label") if label.name)

    def press(self, node):
        """The node's first action (Press, Toggle), as assistive tools do it."""
        node.queryAction().doAction(0)

    def wait_focus(self, node, what):
        wait_until(what, lambda: self.focused(node))
