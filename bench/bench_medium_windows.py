#!/usr/bin/python3
"""What Setup.exe reads from a slow medium before its first page, under
Wine, by bench_medium's method: the zip's folder (with the example data
files) on an ext2 image behind a loop device with a USB stick's read-ahead
(128 KiB), mounted read-only afresh for each start, the program started by
Wine (its prefix elsewhere) on X11 (openbox). Counted at the loop device:
the bytes and the read requests until the first page is on the screen, and
what of each file the page cache then holds. Run with --read-ahead 4, the
device reads only the pages touched, which is what Windows' own demand
paging of a mapped image starts from (see bench/README.md).

usage (from the top of the tree, as root):
  python3 -m bench.bench_medium_windows EXAMPLE_DIR NAME=UNPACKED_ZIP_FOLDER... [--rounds N] [--read-ahead KIB]
"""

import argparse
import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from bench.bench_medium import READ_AHEAD_KIB, Medium, print_read, with_data
from harness.registry import make_desktop
from harness.wine import wine_environment
from tests.windows.pe_tables import read_file

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAGE = 4096


def pages_cached(path):
    """Which of the file's 4 KiB pages the page cache holds (mincore of a
    mapping of it, which reads nothing)."""
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.mmap.restype = ctypes.c_void_p
    libc.mmap.argtypes = [ctypes.c_void_p, ctypes.c_size_t, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_long]
    libc.munmap.argtypes = [ctypes.c_void_p, ctypes.c_size_t]
    libc.mincore.argtypes = [ctypes.c_void_p, ctypes.c_size_t, ctypes.c_void_p]
    size = os.path.getsize(path)
    pages = (size + PAGE - 1) // PAGE
    descriptor = os.open(path, os.O_RDONLY)
    try:
        mapping = libc.mmap(None, size, 1, 1, descriptor, 0)  # PROT_READ, MAP_SHARED
        vector = (ctypes.c_ubyte * pages)()
        if libc.mincore(mapping, size, vector) != 0:
            raise OSError(ctypes.get_errno(), "mincore")
        libc.munmap(mapping, size)
    finally:
        os.close(descriptor)
    return [v & 1 for v in vector]


def sections_read(program):
    """Each section of the program: the bytes of its pages the first page
    read from the medium, and its size in the file."""
    cached = pages_cached(program)
    found = [("headers", 0, PAGE)] + read_file(program).sections
    return [(name, sum(cached[at // PAGE:(at + size + PAGE - 1) // PAGE]) * PAGE, size)
            for name, at, size in found if size]


def one_start(desktop, medium, prefix, title):
    """The reads until the first page, its seconds, and each file's bytes
    in the page cache then, of one start from the medium."""
    env = wine_environment(desktop.env, prefix)
    with medium:
        before = medium.stat()
        start = time.monotonic()
        wine = subprocess.Popen(["wine", os.path.join(medium.mount_point, "Setup.exe")], cwd=medium.mount_point,
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            while desktop.window(title) is None:
                if wine.poll() is not None:
                    raise RuntimeError(f"Setup.exe ended with {wine.returncode} before its first page")
                if time.monotonic() - start > 60:
                    raise RuntimeError(f"no first page after a minute\n{desktop.scene()}")
                time.sleep(0.05)
            seconds = time.monotonic() - start
            at_page = medium.stat()
            files = medium.cached_files()
            sections = sections_read(os.path.join(medium.mount_point, "Setup.exe"))
        finally:
            # The prefix's server ends the program and lets go of the medium.
            subprocess.run(["wineserver", "--kill"], env=env)
            subprocess.run(["wineserver", "--wait"], env=env)
            wine.wait()
    return (at_page[0] - before[0], at_page[1] - before[1]), seconds, files, sections


def main():
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("data")
    parser.add_argument("folders", nargs="+", metavar="NAME=UNPACKED_ZIP_FOLDER")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--read-ahead", type=int, default=READ_AHEAD_KIB, metavar="KIB",
                        help="the medium's read-ahead (4: only the pages touched are read)")
    args = parser.parse_args()
    with open(os.path.join(args.data, "settings.dat"), encoding="latin-1") as f:
        found = re.search(r"^WindowTitle=(.*?)\r?$", f.read(), re.MULTILINE)
    title = found.group(1) if found else "Install."
    work = tempfile.mkdtemp(prefix="bench-medium-windows-")
    media = {}
    try:
        prefix = os.path.join(work, "prefix")
        subprocess.run([os.path.join(TOP, "tests", "windows", "wine_prefix.sh"), prefix], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for entry in args.folders:
            name, _, folder = entry.partition("=")
            media[name] = Medium(with_data(os.path.abspath(folder), args.data, work, name), work, args.read_ahead)
        runs = {name: [] for name in media}
        with make_desktop("openbox") as desktop:
            for _ in range(args.rounds):
                for name, medium in media.items():
                    runs[name].append(one_start(desktop, medium, prefix, title))
        print(f"Setup.exe under Wine, read from a medium with {args.read_ahead} KiB read-ahead, each of "
              f"{args.rounds} starts:")
        for name, starts in runs.items():
            for (requests, read), seconds, _, _ in starts:
                print(f"  {name:16} first page: {read / 1e6:6.2f} MB in {requests:4} requests, "
                      f"{seconds * 1000:6.0f} ms here")
        for name, starts in runs.items():
            print_read(f"  {name}: each file read by the first page (of its size), in the last start:", starts[-1][2])
            print_read(f"  {name}: Setup.exe's sections, the bytes of their pages read (of their size):",
                       [(cached, size, section) for section, cached, size in starts[-1][3]])
    finally:
        for medium in media.values():
            medium.close()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
