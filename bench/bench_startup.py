#!/usr/bin/python3
"""Start-up to the first page: the shipped folder (its ICU data trimmed) on
this machine (Debian 12) and in a Debian 11 root (where it runs on the C
library it carries), the same folder with ICU's whole data, the same folder
with Debian's own Qt Wayland client in place of ours (its EGL buffer
integration and Qt's title bar with it, as the folder shipped them before),
and the build linked to the system's Qt, on X11 (openbox) and natively on
Wayland (KWin, sway, GNOME Shell), in one run. The time runs from starting the program to the window manager or
compositor managing the background and the first page, each watched as it
happens where the desktop reports it (X11's client list, a KWin script,
sway's window events), else polled (GNOME Shell's window actors, a D-Bus
call a millisecond). Rounds alternate between the programs, so that a slow
spell of the machine weighs on all alike.

usage (from the top of the tree):
  python3 -m bench.bench_startup SHIPPED_SETUP SYSTEM_SETUP EXAMPLE_DIR [ROUNDS]
"""

import glob
import os
import shutil
import statistics
import subprocess
import sys
import sysconfig
import tempfile
import time

from harness import debian_root
from harness.kwin_wayland import KwinScript
from harness.registry import make_desktop
from tests.package import library_pack
from tests.package.packaging_lists import processor_of

WATCH_KWIN = "workspace.clientAdded.connect(function (window) { print(TOKEN + window.caption); });"
DESKTOPS = {"openbox": "X11 (openbox)", "kwin_wayland": "KWin", "sway": "sway", "gnome_shell": "GNOME Shell"}
# This machine's own libraries' folder, among other processors' (multiarch).
MACHINE = sysconfig.get_config_var("MULTIARCH")


def started(command, folder, desktop):
    return subprocess.Popen(command, cwd=folder, env=desktop.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def timed(desktop, program, folder, before, shown):
    """Seconds from the start to shown() holding; before() runs first.
    program: the command that starts it."""
    before()
    start = time.monotonic()
    setup = started(program, folder, desktop)
    try:
        while not shown():
            if setup.poll() is not None:
                raise RuntimeError(f"{program} ended with {setup.returncode}")
            time.sleep(0.001)
        return time.monotonic() - start
    finally:
        setup.kill()
        setup.wait()


def streamed(desktop, program, folder, command, counts):
    """Through a command that prints a line as the desktop takes on a window:
    done when counts(line) says the background and the first page are in."""
    spy = subprocess.Popen(command, env=desktop.env, stdout=subprocess.PIPE, text=True)
    try:
        seen = [0]

        def shown():
            line = spy.stdout.readline()
            if not line:
                raise RuntimeError("the desktop stopped reporting")
            seen[0] = counts(line, seen[0])
            return seen[0] >= 2
        return timed(desktop, program, folder, lambda: None, shown)
    finally:
        spy.kill()
        spy.wait()


def first_page_on(desktop):
    """A function of (program, folder) giving the start-up time there."""
    if desktop.name == "openbox":
        def x11(program, folder):
            command = ["xprop", "-spy", "-root", "_NET_CLIENT_LIST"]
            # The list as it is before the start comes first, and is passed over.
            return streamed(desktop, program, folder, command,
                            lambda line, seen: line.count("0x") if "window id" in line else seen)
        return x11
    if desktop.name == "kwin_wayland":
        token = KwinScript(desktop).start(WATCH_KWIN)

        def kwin(program, folder):
            count = [0]
            return timed(desktop, program, folder, lambda: count.__setitem__(0, desktop.log().count(token)),
                         lambda: desktop.log().count(token) >= count[0] + 2)
        return kwin
    if desktop.name == "sway":
        def sway(program, folder):
            command = ["swaymsg", "-s", desktop.env["SWAYSOCK"], "-t", "subscribe", "-m", '["window"]']
            return streamed(desktop, program, folder, command,
                            lambda line, seen: seen + ('"change": "new"' in line))
        return sway
    if desktop.name == "gnome_shell":
        def gnome(program, folder):
            return timed(desktop, program, folder, lambda: None,
                         lambda: (desktop.eval("global.get_window_actors().length") or 0) >= 2)
        return gnome
    raise ValueError(desktop.name)


def measure(first_page, folders, rounds):
    """folders: each program's name, its folder and the command prefix that
    starts it there."""
    times = {name: [] for name in folders}
    for name, (folder, prefix) in folders.items():  # a first start of each warms the file cache
        first_page([*prefix, os.path.join(folder, "Setup")], folder)
    for _ in range(rounds):
        for name, (folder, prefix) in folders.items():
            times[name].append(first_page([*prefix, os.path.join(folder, "Setup")], folder))
    return {name: statistics.median(values) * 1000 for name, values in times.items()}


def entering_the_root(prefix, rounds=21):
    """What entering the root costs by itself (a mount namespace, its binds,
    chroot), which the Debian 11 figures would otherwise count: a user of
    Debian 11 starts the folder without it."""
    times = []
    for _ in range(rounds):
        start = time.monotonic()
        subprocess.run([*prefix, "/bin/true"], cwd="/tmp", check=True)
        times.append(time.monotonic() - start)
    return statistics.median(times) * 1000


def with_debians_wayland_client(folder):
    """The folder's Qt Wayland client, its plugins and its title bar put back
    to Debian's own, with the EGL buffer integration Debian's needs to draw
    title bars, each finding the folder's libraries."""
    qt_lib = os.path.join("/usr/lib", MACHINE)
    plugins = os.path.join(qt_lib, "qt6", "plugins")
    with tempfile.TemporaryDirectory() as work:
        debians = {}
        # Each after what it needs, as the wizard loads them.
        for name in ("libQt6WaylandClient", "libQt6OpenGL", "libQt6WaylandEglClientHwIntegration"):
            debians[f"{name}.so.6"] = shutil.copy2(os.path.realpath(os.path.join(qt_lib, f"{name}.so.6")),
                                                   os.path.join(work, f"{name}.so.6"))
        library_pack.replace(folder, debians, processor_of(folder).pack_filter, group="wayland")
    shutil.rmtree(os.path.join(folder, "plugins", "wayland-decoration-client"))
    for plugin in ("platforms/libqwayland-generic.so", "wayland-shell-integration/libxdg-shell.so",
                   "wayland-decoration-client/libbradient.so",
                   "wayland-graphics-integration-client/libqt-plugin-wayland-egl.so"):
        target = os.path.join(folder, "plugins", plugin)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(os.path.join(plugins, plugin), target)
        subprocess.run(["patchelf", "--set-rpath", "$ORIGIN/../../lib", target], check=True)


def prepare(work, shipped, system, data):
    """The programs' folders, each with the example data files."""
    folders = {}
    for name in ("shipped", "untrimmed", "debian wayland", "system"):
        folder = os.path.join(work, name)
        if name == "system":
            os.mkdir(folder)
            shutil.copy2(system, folder)
        else:
            shutil.copytree(os.path.dirname(shipped), folder)
        for data_file in ("settings.dat", "text.dat", "install.dat"):
            shutil.copy2(os.path.join(data, data_file), folder)
        folders[name] = folder
    # The folder as it was before the trim: ICU's whole data, as the system has it.
    whole = os.path.realpath(glob.glob(f"/usr/lib/{MACHINE}/libicudata.so.*[0-9]")[0])
    untrimmed = folders["untrimmed"]
    icu_data = next(member.name for member in library_pack.index(untrimmed) if member.name.startswith("libicudata"))
    library_pack.replace(untrimmed, {icu_data: whole}, processor_of(untrimmed).pack_filter)
    with_debians_wayland_client(folders["debian wayland"])
    started_in = {"shipped": [], "debian 11": debian_root.launcher(debian_root.make("bullseye")),
                  "untrimmed": [], "debian wayland": [], "system": []}
    return {name: (folders["shipped" if name == "debian 11" else name], prefix) for name, prefix in started_in.items()}


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    shipped, system, data = (os.path.abspath(p) for p in sys.argv[1:4])
    rounds = int(sys.argv[4]) if len(sys.argv) == 5 else 15
    work = tempfile.mkdtemp(prefix="bench-startup-")
    try:
        folders = prepare(work, shipped, system, data)
        figures = {}
        for name in DESKTOPS:
            with make_desktop(name) as desktop:
                figures[name] = measure(first_page_on(desktop), folders, rounds)
            figures[name]["debian 11"] -= entering_the_root(folders["debian 11"][1])
        print(f"start-up to the first page, median of {rounds} rounds, ms:")
        print(f"  {'':24}" + "".join(f"{label:>16}" for label in DESKTOPS.values()))
        labels = {"shipped": "shipped folder", "debian 11": "shipped, in Debian 11 (*)",
                  "untrimmed": "with ICU's whole data", "debian wayland": "Debian's Wayland client",
                  "system": "system Qt build"}
        for program, label in labels.items():
            print(f"  {label:24}" + "".join(f"{figures[name][program]:16.1f}" for name in DESKTOPS))
        print(f"  {'shipped / X11 shipped':24}"
              + "".join(f"{figures[name]['shipped'] / figures['openbox']['shipped']:16.2f}" for name in DESKTOPS))
        print(f"  {'Debian 11 / shipped':24}"
              + "".join(f"{figures[name]['debian 11'] / figures[name]['shipped']:16.2f}" for name in DESKTOPS))
        print("  (*) less what entering the root costs by itself, measured on its own after each desktop")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
