#!/usr/bin/python3
"""Start-up to the first page: the shipped folder (its ICU data trimmed), the
same folder with ICU's whole data, and the build linked to the system's Qt,
on X11 (openbox) and natively on Wayland (KWin), in one run. The time runs
from starting the program to the window manager or compositor managing the
background and the first page, each watched as it happens, not polled.
Rounds alternate between the programs, so that a slow spell of the machine
weighs on all alike.

usage (from the top of the tree):
  python3 -m bench.bench_startup SHIPPED_SETUP SYSTEM_SETUP EXAMPLE_DIR [ROUNDS]
"""

import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from harness.kwin_wayland import KwinScript
from harness.registry import make_desktop

WATCH_KWIN = "workspace.clientAdded.connect(function (window) { print(TOKEN + window.caption); });"


def started(program, folder, desktop):
    return subprocess.Popen([program], cwd=folder, env=desktop.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def x11_first_page(desktop, program, folder):
    """Through a watch of the window manager's client list."""
    spy = subprocess.Popen(["xprop", "-spy", "-root", "_NET_CLIENT_LIST"], env=desktop.env,
                           stdout=subprocess.PIPE, text=True)
    spy.stdout.readline()  # the list as it is before the start
    start = time.monotonic()
    setup = started(program, folder, desktop)
    try:
        for line in spy.stdout:
            if line.count("0x") >= 2:  # the background and the first page
                return time.monotonic() - start
        raise RuntimeError("the window manager stopped reporting")
    finally:
        setup.kill()
        setup.wait()
        spy.kill()
        spy.wait()


def kwin_first_page(desktop, token, program, folder):
    """Through a script in KWin that says each window it takes on."""
    before = desktop.log().count(token)
    start = time.monotonic()
    setup = started(program, folder, desktop)
    try:
        while desktop.log().count(token) < before + 2:  # the background and the first page
            if setup.poll() is not None:
                raise RuntimeError(f"{program} ended with {setup.returncode}")
            time.sleep(0.001)
        return time.monotonic() - start
    finally:
        setup.kill()
        setup.wait()


def measure(desktop, first_page, folders, rounds):
    times = {name: [] for name in folders}
    for name, folder in folders.items():  # a first start of each warms the file cache
        first_page(os.path.join(folder, "Setup"), folder)
    for _ in range(rounds):
        for name, folder in folders.items():
            times[name].append(first_page(os.path.join(folder, "Setup"), folder))
    return {name: statistics.median(values) * 1000 for name, values in times.items()}


def prepare(work, shipped, system, data):
    """The three programs' folders, each with the example data files."""
    folders = {}
    for name in ("shipped", "untrimmed", "system"):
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
    whole = os.path.realpath(glob.glob("/usr/lib/*/libicudata.so.*[0-9]")[0])
    shutil.copy2(whole, os.path.join(folders["untrimmed"], "lib", os.path.basename(
        glob.glob(os.path.join(folders["untrimmed"], "lib", "libicudata.so.*"))[0])))
    return folders


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    shipped, system, data = (os.path.abspath(p) for p in sys.argv[1:4])
    rounds = int(sys.argv[4]) if len(sys.argv) == 5 else 15
    work = tempfile.mkdtemp(prefix="bench-startup-")
    try:
        folders = prepare(work, shipped, system, data)
        with make_desktop("openbox") as desktop:
            x11 = measure(desktop, lambda program, folder: x11_first_page(desktop, program, folder), folders, rounds)
        with make_desktop("kwin_wayland") as desktop:
            token = KwinScript(desktop).start(WATCH_KWIN)
            wayland = measure(desktop, lambda program, folder: kwin_first_page(desktop, token, program, folder),
                              folders, rounds)
        print(f"start-up to the first page, median of {rounds} rounds, ms:")
        print(f"  {'':24}{'X11 (openbox)':>16}{'Wayland (KWin)':>16}")
        labels = {"shipped": "shipped folder", "untrimmed": "with ICU's whole data", "system": "system Qt build"}
        for name, label in labels.items():
            print(f"  {label:24}{x11[name]:16.1f}{wayland[name]:16.1f}")
        print(f"  {'shipped / untrimmed':24}{x11['shipped'] / x11['untrimmed']:16.2f}"
              f"{wayland['shipped'] / wayland['untrimmed']:16.2f}")
        print(f"  {'shipped / system':24}{x11['shipped'] / x11['system']:16.2f}"
              f"{wayland['shipped'] / wayland['system']:16.2f}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
