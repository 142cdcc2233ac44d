"""One run of the installed wizard on a display of its own, read the way a
screen reader reads it (AT-SPI) and driven with real X input."""

import os
import random
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

DEFAULT_TIMEOUT = 20.0


class Timeout(AssertionError):
    pass


def wait_until(what, predicate, timeout=DEFAULT_TIMEOUT):
    """Polls predicate until it returns something true; returns that."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = predicate()
            if value:
                return value
        except Exception as error:  # the tree changes under our feet
            last_error = error
        time.sleep(0.05)
    raise Timeout(f"gave up waiting for {what}" + (f" (last error: {last_error})" if last_error else ""))


class Session:
    """A program folder with the data files, a virtual display with a window
    manager, a session bus with the accessibility bus, and the program."""

    def __init__(self, program, data_dir, program_name="Setup", files=None, cwd_files=None,
                 env=None, screen="1024x768x24", window_manager=None, shipped=False, folder_name="program",
                 launcher=None, panel=False, start_program=True):
        """shipped: program is the Setup of a shipped folder, which is copied
        whole; launcher: a command that starts the program, given as its
        last argument ({folder} and {cwd} in it stand for those folders)."""
        self.tmp = tempfile.mkdtemp(prefix="setup-e2e-")
        self.folder = os.path.join(self.tmp, folder_name)
        self.program_name = program_name
        if shipped:
            shutil.copytree(os.path.dirname(os.path.abspath(program)), self.folder, symlinks=True)
        else:
            os.makedirs(self.folder)
            shutil.copy2(program, os.path.join(self.folder, program_name))
        self.launcher = launcher or []
        self.panel = panel  # a taskbar (tint2) on the screen
        # False: only the desktop (display, buses, window manager), for a
        # caller that starts programs itself.
        self.start_program = start_program
        for name in ("settings.dat", "text.dat", "install.dat"):
            shutil.copy2(os.path.join(data_dir, name), self.folder)
        for name, content in (files or {}).items():
            path = os.path.join(self.folder, name)
            if content is None:
                os.remove(path)
            else:
                with open(path, "wb") as out:
                    out.write(content)
        # A current directory other than the program's folder, when asked for.
        self.cwd = self.folder
        if cwd_files is not None:
            self.cwd = os.path.join(self.tmp, "elsewhere")
            os.mkdir(self.cwd)
            for name, content in cwd_files.items():
                with open(os.path.join(self.cwd, name), "wb") as out:
                    out.write(content)
        self.extra_env = env or {}
        self.window_manager = window_manager or os.environ.get("SETUP_E2E_WM", "openbox")
        self.screen = screen
        self.processes = []
        self.program = None
        self.desktop = None

    # -- life cycle ---------------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _spawn(self, args, env=None, **kwargs):
        process = subprocess.Popen(args, env=env or self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _start(self):
        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("QT_", "DBUS_", "AT_SPI", "DISPLAY", "WAYLAND", "XDG_RUNTIME"))}
        self.env.update({"XDG_RUNTIME_DIR": runtime, "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8",
                         "NO_AT_BRIDGE": "0", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        self.env.update(self.extra_env)

        self.env["DISPLAY"] = self._start_display()

        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()

        self._start_window_manager()
        if self.panel:
            self._spawn(["tint2"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_until("the panel", lambda: "tint2" in subprocess.run(
                ["xprop", "-root", "_NET_CLIENT_LIST"], env=self.env, capture_output=True, text=True).stdout
                or subprocess.run(["xdotool", "search", "--class", "tint2"], env=self.env,
                                  capture_output=True).stdout.strip())

        if not self.start_program:
            return
        # The screen reader's side: libatspi finds the buses through these.
        os.environ.update({key: self.env[key] for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
        import pyatspi  # only now: it connects when imported
        from gi.repository import Atspi
        # A call to a program that is going away waits for its answer; the
        # default of 25 s would stall every poll made while it ends.
        Atspi.set_timeout(2000, 10000)
        self.atspi = pyatspi

        self.log_path = os.path.join(self.tmp, "program.log")
        launcher = [part.format(folder=self.folder, cwd=self.cwd) for part in self.launcher]
        self.program = self._spawn([*launcher, os.path.join(self.folder, self.program_name)], cwd=self.cwd,
                                   stdout=open(self.log_path, "wb"), stderr=subprocess.STDOUT)

    def _start_display(self):
        # A display number of our own, far from the usual ones and from other
        # sessions: a server that is still going away removes its socket
        # files, and would take them from a new server on the same number.
        rng = random.Random(os.getpid() ^ time.time_ns())
        for _ in range(20):
            number = rng.randrange(100, 30000)
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            read_end, write_end = os.pipe()
            # -noreset: by default the server resets each time its last
            # client leaves, and refuses connections meanwhile; a probe that
            # comes and goes before the window manager connects would do that.
            server = self._spawn(["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0", self.screen,
                                  "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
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
            self.processes.remove(server)
        raise Timeout("no virtual display could be started")

    # How each window manager is started on a bare X server of its own.
    WINDOW_MANAGERS = {
        "openbox": ["openbox"],
        "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
        "mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
        "kwin_x11": ["kwin_x11", "--replace"],
    }

    def _start_window_manager(self):
        # Should a window manager still fail to open the display, it gives up
        # at once, and a second start gets through.
        command = self.WINDOW_MANAGERS[self.window_manager]
        self.wm_log = os.path.join(self.tmp, "window-manager.log")
        # The manager's own toolkit must not join the accessibility tree or
        # take the program's Qt settings.
        wm_env = {key: value for key, value in self.env.items() if not key.startswith("QT_")}
        wm_env["QT_QPA_PLATFORM"] = "xcb"
        for _ in range(3):
            wm = self._spawn(command, stdout=open(self.wm_log, "wb"), stderr=subprocess.STDOUT, env=wm_env)
            try:
                wait_until("the window manager", lambda: wm.poll() is not None or subprocess.run(
                    ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
                    text=True).stdout.count("window id"))
            except Timeout:
                break
            if wm.poll() is None:
                return
            self.processes.remove(wm)
            time.sleep(0.2)
        with open(self.wm_log, "rb") as log:
            raise Timeout(f"{self.window_manager} did not start on {self.env['DISPLAY']}: {log.read()!r}")

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def exit_code(self, timeout=DEFAULT_TIMEOUT):
        try:
            return self.program.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout("the program did not end")

    def mapped_files(self):
        """Every file the running program has mapped: its libraries, plugins
        and fonts."""
        with open(f"/proc/{self.program.pid}/maps") as maps:
            return sorted({line.split(None, 5)[5].strip() for line in maps
                           if len(line.split(None, 5)) == 6 and line.split(None, 5)[5].startswith("/")})

    def program_output(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode(errors="replace")

    # -- reading, as a screen reader does ------------------------------------

    def application(self):
        desktop = self.atspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.program.pid:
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

    def wait_window(self, name, what=None, has=None):
        """A window of that name (any name for None) on screen and active, so
        that it is placed and takes keys; with has, one holding a control of
        that name."""
        def find():
            for _, window_name, window in self.windows():
                if name in (None, window_name) and (has is None or self.find(window, name=has)) \
                        and self.has_state(window, self.atspi.STATE_ACTIVE) and self.x_focus_name() == window_name:
                    return window
            return None
        return wait_until(what or f"a window named {name!r}", find)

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

    def text(self, node):
        node.clear_cache()
        return node.queryText().getText(0, -1)

    def extents(self, node):
        box = node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def message_text(self, box):
        return " ".join(label.name for label in self.find_all(box, role="label") if label.name)

    def x_window(self, name, besides=()):
        """The one X window of that name on screen, besides those given (pages
        share their title, and one may still be going away while the next
        comes up)."""
        def one():
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(name)}$"],
                                 env=self.env, capture_output=True, text=True).stdout.split()
            ids = [f"0x{int(i):x}" for i in ids if f"0x{int(i):x}" not in besides]
            return ids[0] if len(ids) == 1 else None
        return wait_until(f"one X window named {name!r}", one)

    def x_window_size(self, name):
        """The size of the X window of that name, in the screen's own pixels."""
        info = subprocess.run(["xwininfo", "-id", self.x_window(name)], env=self.env, capture_output=True,
                              text=True).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return int(fields["Width"]), int(fields["Height"])

    # -- reading, as a taskbar does --------------------------------------------

    def x_property(self, window, name, root=False):
        """One property of an X window (or of the root) as xprop prints its
        value; "" when the window has none."""
        args = ["xprop", "-root", name] if root else ["xprop", "-id", window, name]
        out = subprocess.run(args, env=self.env, capture_output=True, text=True).stdout.strip()
        if not out or "not found" in out or "no such atom" in out:
            return ""
        value = out.split("=", 1)[1] if "=" in out else out.split(":", 1)[1]
        return value.replace("window id #", "").strip()

    def client_windows(self):
        """The managed windows, bottom to top, as the window manager lists them."""
        stacking = self.x_property(None, "_NET_CLIENT_LIST_STACKING", root=True)
        return [f"0x{int(w, 16):x}" for w in stacking.split(",") if w.strip()]

    def x_name(self, window):
        name = self.x_property(window, "_NET_WM_NAME") or self.x_property(window, "WM_NAME")
        return name.strip('"')

    def taskbar_entries(self):
        """The names a taskbar shows: the managed windows that are neither
        skip-taskbar nor transient for another window."""
        entries = []
        for window in self.client_windows():
            state = self.x_property(window, "_NET_WM_STATE")
            transient = self.x_property(window, "WM_TRANSIENT_FOR")
            if "_NET_WM_STATE_SKIP_TASKBAR" in state or transient:
                continue
            entries.append((window, self.x_name(window)))
        return entries

    def x_geometry(self, window):
        """Where a window's client area is on the screen: x, y, width, height."""
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True, text=True).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return tuple(int(fields[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def x_frame(self, window):
        """The window as a person sees it, with the frame the manager draws."""
        x, y, width, height = self.x_geometry(window)
        extents = self.x_property(window, "_NET_FRAME_EXTENTS")
        left, right, top, bottom = (int(v) for v in extents.split(",")) if extents else (0, 0, 0, 0)
        return x - left, y - top, width + left + right, height + top + bottom

    def x_focus_name(self):
        """The name of the window that holds the X input focus: keys go there.
        A program may count itself active a moment before the window manager
        has given its window the focus, and a key sent then is lost."""
        found = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], env=self.env,
                               capture_output=True, text=True)
        return found.stdout.rstrip("\n") if found.returncode == 0 else None

    def active_x_window(self):
        value = self.x_property(None, "_NET_ACTIVE_WINDOW", root=True).split(",")[0]
        return f"0x{int(value, 16):x}" if value.startswith("0x") else None

    # -- acting, with real X input --------------------------------------------

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=self.env, check=True)

    def click(self, node):
        x, y, width, height = self.extents(node)
        # No --sync: it waits for the pointer to move, forever when it is there already.
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"],
                       env=self.env, check=True)

    def screenshot(self, path):
        """The whole screen as a person sees it."""
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)

    def close_window(self, name):
        """The window manager's close, as the title bar's close box gives it."""
        subprocess.run(["wmctrl", "-i", "-c", self.x_window(name)], env=self.env, check=True)

    def wait_focus(self, node, what):
        wait_until(what, lambda: self.focused(node))
