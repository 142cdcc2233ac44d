#!/usr/bin/python3
"""Start-up of the shipped folder next to start-up of the system-linked
build: the time from starting the program to its first page on screen (the
window manager listing the background and the page), on a virtual display
with openbox. Rounds alternate between the two, so that a slow spell of the
machine weighs on both alike.

usage (from the top of the tree):
  python3 -m bench.bench_startup SHIPPED_SETUP SYSTEM_SETUP EXAMPLE_DIR [ROUNDS]
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from tests.desktop.x11 import X11Desktop


def first_page_seconds(desktop, program, folder):
    """Seconds from the start to the page being managed, through a watch of
    the window manager's client list (no polling)."""
    spy = subprocess.Popen(["xprop", "-spy", "-root", "_NET_CLIENT_LIST"], env=desktop.env,
                           stdout=subprocess.PIPE, text=True)
    spy.stdout.readline()  # the list as it is before the start
    start = time.monotonic()
    setup = subprocess.Popen([program], cwd=folder, env=desktop.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    shipped, system, data = (os.path.abspath(p) for p in sys.argv[1:4])
    rounds = int(sys.argv[4]) if len(sys.argv) == 5 else 15
    work = tempfile.mkdtemp(prefix="bench-startup-")
    try:
        folders = {}
        for name, program in (("shipped", shipped), ("system", system)):
            folder = os.path.join(work, name)
            if name == "shipped":
                shutil.copytree(os.path.dirname(program), folder)
            else:
                os.mkdir(folder)
                shutil.copy2(program, folder)
            for data_file in ("settings.dat", "text.dat", "install.dat"):
                shutil.copy2(os.path.join(data, data_file), folder)
            folders[name] = folder
        times = {"shipped": [], "system": []}
        with X11Desktop("openbox") as desktop:
            for name in times:  # a first start of each warms the file cache
                first_page_seconds(desktop, os.path.join(folders[name], "Setup"), folders[name])
            for _ in range(rounds):
                for name in times:
                    times[name].append(first_page_seconds(desktop, os.path.join(folders[name], "Setup"),
                                                          folders[name]))
        shipped_ms = statistics.median(times["shipped"]) * 1000
        system_ms = statistics.median(times["system"]) * 1000
        print(f"start-up to the first page, median of {rounds}:")
        print(f"  shipped folder   {shipped_ms:7.1f} ms")
        print(f"  system Qt build  {system_ms:7.1f} ms")
        print(f"  ratio            {shipped_ms / system_ms:7.2f}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
