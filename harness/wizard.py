"""The wizard as a test or a tour meets it: on a desktop of its own, from a
folder of its own, read through its accessibility tree, and driven by the
most a user has on that desktop: keys and clicks where the desktop takes
them, else the tree's actions, as assistive tools drive a program."""

import contextlib
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from harness.accessibility import AccessibilityTree
from harness.program import ProgramFolder, ProgramRun
from harness.registry import make_desktop
from harness.texts import ENGLISH, Texts
from harness.waiting import DEFAULT_TIMEOUT, No, Timeout, wait_until

# How much longer a program that did not end is watched, to tell a slow end
# from none.
LONGER = 60.0


class Wizard:
    """One run of the program on a desktop. run: a run already started (by
    other means than the folder's program, say), else the folder's program
    is started here with launcher and env (what ProgramRun takes)."""

    def __init__(self, desktop, folder, run=None, texts=ENGLISH, **start):
        self.desktop = desktop
        self.folder = folder
        # The wizard's own words, in the language it is expected to speak.
        self.texts = texts
        self.run = run or ProgramRun(desktop, folder, **start)
        self.tree = AccessibilityTree(desktop, self.run.pid)
        # Without a seat a desktop activates no window and focuses nothing.
        self.focuses = desktop.can("focus")

    def started(self, **start):
        """Another run of the program on the same desktop, from the same
        folder (ProgramRun's arguments: env, command, cwd...), speaking the
        same language."""
        return Wizard(self.desktop, self.folder, texts=self.texts, **start)

    def ready(self, window):
        """Whether the window takes keys and clicks where the tree says it
        is (else No, saying why). It may count itself active a moment before
        the desktop sends it the keys, and stand where it asked to be a
        moment before the window manager has moved it there (a click then
        lands where it no longer is)."""
        where = self.desktop.in_front(window.name)
        if where is None:
            return No(f"keys go to {self.desktop.keys_go_to() or 'another window'}")
        if where is True or not self.desktop.extents_on_screen:
            return True
        x, y, width, _ = where
        ax, ay, aw, _ = self.tree.extents(window)
        scale = width / aw if aw else 1  # the tree counts in Qt's scaled pixels
        if abs(ax * scale - x) <= scale and abs(ay * scale - y) <= scale:
            return True
        return No(f"the tree places it at {(ax, ay)}, the desktop at {(x, y)}")

    def wait_window(self, name, what=None, has=None):
        """A window of that name (any for None) holding a control named has,
        in front and ready for the user's input where the desktop focuses
        windows, else on screen."""
        with self.evidence_on_timeout():
            if not self.focuses:
                return self.tree.wait_window(name, what, has, active=False, seen=self.scene)
            return self.tree.wait_window(name, what, has, ready=self.ready, seen=self.scene)

    def wait(self, what, predicate, timeout=DEFAULT_TIMEOUT):
        """wait_until, saying what the desktop and the tree showed, and
        keeping the evidence while the program is still there, should it
        give up."""
        with self.evidence_on_timeout():
            return wait_until(what, predicate, timeout, seen=self.scene)

    @contextlib.contextmanager
    def evidence_on_timeout(self):
        try:
            yield
        except Timeout:
            keep_evidence(self)
            raise

    def scene(self):
        """The desktop's windows and the tree's, each with where it stands."""
        lines = [self.desktop.scene(), "the accessibility tree shows:"]
        for role, name, window in self.tree.windows():
            lines.append(f"  {role} {name!r} at {self.tree.extents(window)}"
                         + (" (active)" if self.tree.active(window) else ""))
        return "\n".join(lines)

    def wait_focus(self, node, what):
        if self.focuses:
            self.wait(what, lambda: self.tree.focused(node))

    def key(self, *keys):
        self.desktop.key(*keys)

    def key_at(self, *keys):
        self.desktop.key_at(*keys)

    def on_screen(self, node, window):
        """Where the control's middle is on the screen. The tree counts in
        Qt's own pixels, scaled to the screen's (QT_SCALE_FACTOR), and on
        Wayland from the window's corner, where the desktop says it stands."""
        found = self.desktop.window(window.name)
        assert found is not None, f"{self.desktop.name} shows no window {window.name!r}"
        x, y, width, height = self.tree.extents(node)
        wx, wy, ww, _ = self.tree.extents(window) if self.desktop.extents_on_screen else (0, 0, None, None)
        if ww is None:
            ww = self.tree.extents(window)[2]
        scale = found.client[2] / ww if ww else 1
        return (round(found.client[0] + (x - wx + width / 2) * scale),
                round(found.client[1] + (y - wy + height / 2) * scale))

    def click(self, window, control, role=None):
        """A click on the control where the desktop takes clicks, else its
        action in the tree."""
        node = self.tree.control(window, control, role)
        if self.desktop.can("clicks"):
            self.desktop.click_at(*self.on_screen(node, window))
        else:
            self.tree.press(node)

    def act(self, window, control, *keys):
        """As a user reaches a control: with its keys where the desktop takes
        keys, else through its action in the tree."""
        if self.desktop.can("keys") and keys:
            self.key(*keys)
        else:
            self.tree.press(self.tree.control(window, control))

    def close_window(self, name):
        """As the title bar's close box closes it."""
        found = self.desktop.window(name)
        assert found is not None, f"{self.desktop.name} shows no window {name!r}"
        self.desktop.close_window(found)

    def exit_code(self):
        """The program's exit status once it has ended; should it not end,
        the evidence (its stacks among it) is kept while it is there, and
        the message tells a slow end from none."""
        try:
            return self.run.exit_code()
        except Timeout:
            keep_evidence(self)
            began = time.monotonic() - DEFAULT_TIMEOUT
            try:
                code = self.run.exit_code(timeout=LONGER)
            except Timeout:
                raise Timeout(f"the program did not end, not in {DEFAULT_TIMEOUT + LONGER:g} s either") from None
            raise Timeout(f"the program did not end in {DEFAULT_TIMEOUT:g} s: it ended "
                          f"{time.monotonic() - began:.1f} s after the wait began, with status {code}") from None


@contextlib.contextmanager
def wizard_on_desktop(desktop_name, program, data, screen=(1024, 768), scale=1, launcher=None, env=None,
                      panel=False, evidence=None, language=None, settings=None, layout=None, **folder):
    """The wizard on a desktop of that name (harness/desktops.txt), from a
    folder of its own; folder: what ProgramFolder takes; language: the
    translation its settings.dat chooses (None: English); settings: the
    user's desktop settings its settings portal gives ({namespace: {key:
    value}}); layout: the keyboard's one layout (setxkbmap's name; None: the
    desktop's own, US). Should the run fail, what the harness saw is kept in
    evidence (by default the folder SETUP_EVIDENCE names, else a new one in
    the temporary folder)."""
    options = {"panel": True} if panel else {}
    desktop = make_desktop(desktop_name, screen, scale, **options)
    desktop.evidence = evidence or os.environ.get("SETUP_EVIDENCE") or tempfile.mkdtemp(prefix="setup-evidence-")
    program_folder = ProgramFolder(program, data, **folder)
    try:
        with desktop:
            if settings:
                desktop.serve_settings(settings)
            if layout:
                desktop.use_layout(layout)
            wizard = Wizard(desktop, program_folder, texts=Texts.of(language), launcher=launcher, env=env)
            try:
                yield wizard
            except BaseException:
                keep_evidence(wizard)
                raise
            finally:
                wizard.run.end()
    finally:
        program_folder.remove()


def keep_evidence(wizard):
    """A picture of the screen, the scene, what each run of the program and
    the desktop's own programs said, into the desktop's evidence folder,
    the first time something gives up on it."""
    folder = getattr(wizard.desktop, "evidence", None)
    if folder is None or getattr(wizard.desktop, "evidence_kept", False):
        return
    wizard.desktop.evidence_kept = True
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    kept = []

    def keep(name, write):
        try:
            write(os.path.join(folder, name))
            kept.append(name)
        except Exception as error:  # the desktop may be what failed
            print(f"{name}: not kept ({error})", file=sys.stderr)
    if wizard.desktop.can("pictures"):
        keep("screen.png", wizard.desktop.screenshot)

    def scene(path):
        with open(path, "w") as out:
            out.write(wizard.scene() + "\n")
    keep("scene.txt", scene)
    if wizard.run.running() and shutil.which("gdb"):
        # Where a program that does not end waits; its libraries read as it
        # sees them (a root's, in its own mount namespace).
        pid = str(wizard.run.pid)
        keep("stacks.txt", lambda path: subprocess.run(
            ["gdb", "-batch", "-iex", f"set sysroot /proc/{pid}/root", "-p", pid, f"/proc/{pid}/exe",
             "-ex", "thread apply all bt"],
            stdout=open(path, "wb"), stderr=subprocess.STDOUT, timeout=60))
        if "stacks.txt" in kept:
            print(where_threads_wait(os.path.join(folder, "stacks.txt")), file=sys.stderr)
    for log in sorted(glob.glob(os.path.join(wizard.folder.tmp, "*.log"))
                      + glob.glob(os.path.join(wizard.desktop.tmp, "*.log"))):
        keep(os.path.basename(log), lambda path, log=log: shutil.copyfile(log, path))
    print(f"What the harness saw is kept in {folder}: {', '.join(kept)}", file=sys.stderr)


def where_threads_wait(stacks, frames=12):
    """Each thread of gdb's stacks on a line of its own, innermost call
    first, by function name alone: enough to tell where a program that did
    not end waits, from a test's output."""
    lines = []
    for thread in re.split(r"\n(?=Thread \d+ )", open(stacks, errors="replace").read()):
        heading = re.match(r"Thread (\d+) \(.*?\"(.*?)\"\)", thread)
        if not heading:
            continue
        calls = [re.sub(r" \(.*", "", call) for call in
                 re.findall(r"^#\d+ +(?:0x[0-9a-f]+ in )?(.+?(?:\(.*?\))?) \(", thread, re.M)]
        # The C library's own layers under a wait say nothing more.
        calls = calls[:1] + [call for call in calls[1:] if not call.startswith("__")]
        shown = " < ".join(calls[:frames]) + (" < ..." if len(calls) > frames else "")
        lines.append(f"  thread {heading[1]} ({heading[2]}): {shown}")
    return "Where its threads wait:\n" + "\n".join(lines) if lines else "gdb read no stacks"
