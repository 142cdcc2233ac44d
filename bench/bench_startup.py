#!/usr/bin/python3
"""Start-up to the first page, and the memory held there: the shipped folder
on this machine (Debian 12) and in a Debian 11 root (where it runs on the C
library it carries), other shipped folders to hold it against (an earlier
commit's, say), and the build linked to the system's Qt, on X11 (openbox)
and natively on Wayland (KWin, sway, GNOME Shell), in one run, from a disk
whose files are in the machine's cache. The time runs from starting the
program to the window manager or compositor managing the background and the
first page, each watched as it happens where the desktop reports it (X11's
client list, a KWin script, sway's window events), else polled (GNOME
Shell's window actors, a D-Bus call a millisecond); the memory is what the
program holds then (bench/memory.py). Rounds alternate between the
programs, so that a slow spell of the machine weighs on all alike.

usage (from the top of the tree):
  python3 -m bench.bench_startup SHIPPED_SETUP INSTALLED_SYSTEM_SETUP EXAMPLE_DIR [NAME=SHIPPED_SETUP...] [--rounds N]
"""

import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from bench.memory import memory_held
from harness import debian_root
from harness.kwin_wayland import KwinScript
from harness.registry import make_desktop

WATCH_KWIN = "workspace.clientAdded.connect(function (window) { print(TOKEN + window.caption); });"
DESKTOPS = {"openbox": "X11 (openbox)", "kwin_wayland": "KWin", "sway": "sway", "gnome_shell": "GNOME Shell"}


def started(command, folder, desktop):
    return subprocess.Popen(command, cwd=folder, env=desktop.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)


def timed(desktop, program, folder, before, shown):
    """Seconds from the start to shown() holding, and the bytes the program
    then holds; before() runs first. program: the command that starts it."""
    before()
    start = time.monotonic()
    setup = started(program, folder, desktop)
    try:
        while not shown():
            if setup.poll() is not None:
                raise RuntimeError(f"{program} ended with {setup.returncode}: {setup.stderr.read()}")
            time.sleep(0.001)
        seconds = time.monotonic() - start
        return seconds, memory_held(setup.pid)[0]
    finally:
        setup.kill()
        setup.wait()


def streamed(desktop, program, folder, command, counts):
    """Through a command that prints a line as the desktop takes on a window:
    done when counts(line) says the background and the first page are in."""
    spy = subprocess.Popen(command, env=desktop.env, stdout=subprocess.PIPE)
    try:
        seen = [0]
        pending = [b""]

        def shown():
            # The lines that have come, without waiting for one: a program
            # that ends before its page is told, not waited for.
            if select.select([spy.stdout], [], [], 0.05)[0]:
                more = os.read(spy.stdout.fileno(), 65536)
                if not more:
                    raise RuntimeError("the desktop stopped reporting")
                pending[0] += more
            *lines, pending[0] = pending[0].split(b"\n")
            for line in lines:
                seen[0] = counts(line.decode(errors="replace"), seen[0])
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
    starts it there. Each one's median milliseconds and megabytes (of a
    program started through a prefix, the prefix's process's own)."""
    runs = {name: [] for name in folders}
    for name, (folder, prefix) in folders.items():  # a first start of each warms the file cache
        first_page([*prefix, os.path.join(folder, "Setup")], folder)
    for _ in range(rounds):
        for name, (folder, prefix) in folders.items():
            runs[name].append(first_page([*prefix, os.path.join(folder, "Setup")], folder))
    return {name: (statistics.median(run[0] for run in values) * 1000, statistics.median(run[1] for run in values) / 1e6)
            for name, values in runs.items()}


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


def prepare(work, shipped, system, data, others):
    """The programs' folders, each with the example data files."""
    folders = {}
    for name, setup in [("shipped", shipped), *others, ("system", system)]:
        folder = os.path.join(work, name)
        if name == "system":
            # As installed (cmake --install): bin/Setup, with Qt's Wayland
            # client built here beside it in lib/setup where there is one.
            installed = os.path.dirname(os.path.dirname(setup))
            folder = os.path.join(work, name, "bin")
            os.makedirs(folder)
            shutil.copy2(setup, folder)
            if os.path.isdir(os.path.join(installed, "lib", "setup")):
                shutil.copytree(os.path.join(installed, "lib", "setup"), os.path.join(work, name, "lib", "setup"))
        else:
            shutil.copytree(os.path.dirname(setup), folder)
        for data_file in ("settings.dat", "text.dat", "install.dat"):
            shutil.copy2(os.path.join(data, data_file), folder)
        folders[name] = (folder, [])
    folders["debian 11"] = (folders["shipped"][0], debian_root.launcher(debian_root.make("bullseye")))
    return folders


def main():
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("shipped")
    parser.add_argument("system")
    parser.add_argument("data")
    parser.add_argument("others", nargs="*", metavar="NAME=SHIPPED_SETUP")
    parser.add_argument("--rounds", type=int, default=15)
    args = parser.parse_args()
    others = [(entry.partition("=")[0], os.path.abspath(entry.partition("=")[2])) for entry in args.others]
    work = tempfile.mkdtemp(prefix="bench-startup-")
    try:
        folders = prepare(work, os.path.abspath(args.shipped), os.path.abspath(args.system),
                          os.path.abspath(args.data), others)
        figures = {}
        for name in DESKTOPS:
            with make_desktop(name) as desktop:
                figures[name] = measure(first_page_on(desktop), folders, args.rounds)
            entry = entering_the_root(folders["debian 11"][1])
            figures[name]["debian 11"] = (figures[name]["debian 11"][0] - entry, figures[name]["debian 11"][1])
        print(f"start-up to the first page, median of {args.rounds} rounds, ms (MB held at the first page):")
        print(f"  {'':26}" + "".join(f"{label:>18}" for label in DESKTOPS.values()))
        labels = {"shipped": "shipped folder", "debian 11": "shipped, in Debian 11 (*)",
                  **{name: name for name, _ in others}, "system": "system Qt build"}
        for program, label in labels.items():
            print(f"  {label:26}" + "".join(
                f"{figures[name][program][0]:10.1f}" + (f" ({figures[name][program][1]:4.1f})" if program != "debian 11"
                                                        else " " * 7) for name in DESKTOPS))
        print(f"  {'shipped / system':26}"
              + "".join(f"{figures[name]['shipped'][0] / figures[name]['system'][0]:18.2f}" for name in DESKTOPS))
        print("  (*) less what entering the root costs by itself, measured on its own after each desktop")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
