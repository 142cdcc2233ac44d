#!/usr/bin/python3
"""What the wizard reads from a slow medium before its first page: the
shipped folder (with the example data files) on an ext2 image behind a loop
device with a USB stick's read-ahead (128 KiB), mounted read-only afresh for
each start so that nothing of it is cached, started on X11 (openbox). Counted
at the loop device (its /sys/block statistics): the bytes and the read
requests until the window manager has taken on the background and the first
page, and until the wizard has read nothing more for a while. A share's
wait is estimated from the requests, at a fixed latency each; the time to
the first page is measured too, though the image itself sits in this
machine's file cache: the figures that stand for a medium are the bytes and
the requests. Several folders are measured in alternating rounds.

usage (from the top of the tree, as root):
  python3 -m bench.bench_medium EXAMPLE_DIR NAME=SHIPPED_FOLDER... [--rounds N] [--read-ahead KIB] [--files]
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from bench.memory import memory_held
from harness.registry import make_desktop

READ_AHEAD_KIB = 128  # a USB stick's, as the kernel gives it
SHARE_LATENCY_MS = 50  # a share over a VPN, per request
QUIET_S = 2.0  # no read this long after the first page: done reading
SECTOR = 512


class Medium:
    """An ext2 image of a folder behind a loop device, mounted read-only."""

    def __init__(self, folder, work, read_ahead_kib):
        size_mib = int(sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(folder) for f in fs
                           if not os.path.islink(os.path.join(d, f))) / 2**20 * 1.3) + 16
        self.image = os.path.join(work, os.path.basename(folder) + ".ext2")
        subprocess.run(["mke2fs", "-q", "-t", "ext2", "-b", "4096", "-d", folder, self.image, f"{size_mib}M"],
                       check=True, stdout=subprocess.DEVNULL)
        self.device = subprocess.run(["losetup", "--find", "--show", "--read-only", self.image], check=True,
                                     capture_output=True, text=True).stdout.strip()
        subprocess.run(["blockdev", "--setra", str(read_ahead_kib * 1024 // SECTOR), self.device], check=True)
        self.mount_point = os.path.join(work, os.path.basename(folder) + ".mnt")
        os.mkdir(self.mount_point)

    def stat(self):
        """(read requests, bytes read) so far."""
        fields = open(f"/sys/block/{os.path.basename(self.device)}/stat").read().split()
        return int(fields[0]), int(fields[2]) * SECTOR

    def cached_files(self):
        """Each file's bytes in the page cache (read from the medium, with
        the read-ahead that came with it), largest first."""
        paths = [os.path.join(d, f) for d, _, fs in os.walk(self.mount_point) for f in fs
                 if not os.path.islink(os.path.join(d, f))]
        listed = subprocess.run(["fincore", "--bytes", "--noheadings", "--raw", "--output", "RES,SIZE,FILE", *paths],
                                check=True, capture_output=True, text=True).stdout
        rows = [line.split(" ", 2) for line in listed.splitlines()]
        files = [(int(res), int(size), os.path.relpath(path, self.mount_point)) for res, size, path in rows]
        return sorted((row for row in files if row[0]), reverse=True)

    def __enter__(self):
        # Mounted afresh, the file system has nothing cached; the device's
        # own buffers go too.
        subprocess.run(["blockdev", "--flushbufs", self.device], check=True)
        subprocess.run(["mount", "-t", "ext2", "-o", "ro", self.device, self.mount_point], check=True)
        return self

    def __exit__(self, *_):
        subprocess.run(["umount", self.mount_point], check=True)

    def close(self):
        subprocess.run(["losetup", "--detach", self.device], check=True)


def one_start(desktop, medium):
    """The reads until the first page and until done reading, and the
    seconds to the first page, of one start from the medium."""
    with medium:
        spy = subprocess.Popen(["xprop", "-spy", "-root", "_NET_CLIENT_LIST"], env=desktop.env,
                               stdout=subprocess.PIPE, text=True)
        try:
            spy.stdout.readline()  # the list as it is before the start
            before = medium.stat()
            start = time.monotonic()
            setup = subprocess.Popen([os.path.join(medium.mount_point, "Setup")], cwd=medium.mount_point,
                                     env=desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                while True:
                    line = spy.stdout.readline()
                    if not line:
                        raise RuntimeError("the window manager stopped reporting")
                    if line.count("0x") >= 2:
                        break
                seconds = time.monotonic() - start
                at_page = medium.stat()
                memory = memory_held(setup.pid)
                files = medium.cached_files()
                last, still_since = at_page, time.monotonic()
                while time.monotonic() - still_since < QUIET_S:
                    time.sleep(0.1)
                    now = medium.stat()
                    if now != last:
                        last, still_since = now, time.monotonic()
                if setup.poll() is not None:
                    raise RuntimeError(f"the wizard ended with {setup.returncode}")
            finally:
                setup.kill()
                setup.wait()
        finally:
            spy.kill()
            spy.wait()
    difference = lambda after: (after[0] - before[0], after[1] - before[1])  # noqa: E731
    return difference(at_page), difference(last), seconds, files, memory


def print_read(heading, rows):
    """What was read of each thing (a file, a program's section): rows of
    its bytes in the page cache, its size and its name."""
    print(heading)
    for cached, size, name in rows:
        print(f"    {cached / 1e6:6.2f} MB of {size / 1e6:6.2f}  {name}")


def with_data(folder, data, work, name):
    copy = os.path.join(work, name)
    shutil.copytree(folder, copy, symlinks=True)
    for data_file in ("settings.dat", "text.dat", "install.dat"):
        shutil.copy2(os.path.join(data, data_file), copy)
    return copy


def main():
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("data")
    parser.add_argument("folders", nargs="+", metavar="NAME=SHIPPED_FOLDER")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--read-ahead", type=int, default=READ_AHEAD_KIB, metavar="KIB",
                        help="the medium's read-ahead (0: only the pages touched are read)")
    parser.add_argument("--files", action="store_true", help="list what the first page read of each file")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="bench-medium-")
    media = {}
    try:
        for entry in args.folders:
            name, _, folder = entry.partition("=")
            media[name] = Medium(with_data(os.path.abspath(folder), args.data, work, name), work, args.read_ahead)
        runs = {name: [] for name in media}
        with make_desktop("openbox") as desktop:
            for _ in range(args.rounds):
                for name, medium in media.items():
                    runs[name].append(one_start(desktop, medium))
        print(f"read from a medium with {args.read_ahead} KiB read-ahead, each of {args.rounds} starts "
              f"(a share's wait at {SHARE_LATENCY_MS} ms a request):")
        for name, starts in runs.items():
            for (page_requests, page_bytes), (all_requests, all_bytes), seconds, _, memory in starts:
                print(f"  {name:16} first page: {page_bytes / 1e6:6.2f} MB in {page_requests:4} requests "
                      f"(share {page_requests * SHARE_LATENCY_MS / 1000:5.1f} s), {seconds * 1000:6.0f} ms here; "
                      f"all reading: {all_bytes / 1e6:6.2f} MB in {all_requests:4} requests; "
                      f"memory held {memory[0] / 1e6:5.1f} MB (resident {memory[1] / 1e6:5.1f}, "
                      f"memory files {memory[2] / 1e6:4.1f})")
        if args.files:
            for name, starts in runs.items():
                print_read(f"  {name}: each file read by the first page (of its size), in the last start:",
                           starts[-1][3])
        first = next(iter(runs))
        for name, starts in runs.items():
            ratio = statistics.median(s[2] for s in starts) / statistics.median(s[2] for s in runs[first])
            print(f"  {name:16} time to the first page against {first}: {ratio:.2f}x (medians)")
    finally:
        for medium in media.values():
            medium.close()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
