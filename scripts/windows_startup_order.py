#!/usr/bin/python3
"""Makes wizard/windows/startup-functions.txt: the code sections Setup.exe
touches until its first page is drawn, under Wine, from a stick-like medium
(bench/bench_medium_windows.py's). Setup.exe is linked once more, by the
build's own command, with every function's section on a 4 KiB page of its
own (GNU ld's default script, the function sections moved into a section of
their own aligned so); that program, stripped and with page-sized file
alignment, is started from a medium that reads only the pages touched, and
the pages the page cache holds a few seconds after the first page name the
functions, which join those the list names already. Run it after a change
of Qt or of what the program links (twice or three times: the functions at
the edge of the drawing vary from run to run).

usage (from the top of the tree, as root, after building):
  python3 -m scripts.windows_startup_order BUILD_WINDOWS_DIR
"""

import bisect
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from bench.bench_medium import Medium, with_data
from bench.bench_medium_windows import pages_cached
from harness.registry import make_desktop
from harness.wine import wine_environment

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LIST = os.path.join(TOP, "wizard", "windows", "startup-functions.txt")
PAGE = 4096
SETTLE_S = 3  # after the first page appears: its drawing touches code too
SPECIAL = {".text", ".text$2", ".text$3"}  # laid out by the default script and SystemLibrariesOnly.cpp


def profiling_script():
    """GNU ld's default script with the function sections in .textf, each
    on a page of its own (SUBALIGN): a page touched names one function."""
    verbose = subprocess.run(["x86_64-w64-mingw32-ld", "--verbose"], capture_output=True, text=True,
                             check=True).stdout
    script = re.search(r"\n=+\n(.*)\n=+\n", verbose, re.DOTALL).group(1)
    script = script.replace("    *(SORT(.text$*))\n     *(.text.*)", "    *(.text$2) *(.text$3)", 1)
    at = script.index("  .data ")
    return (script[:at] + "  .textf BLOCK(__section_alignment__) : SUBALIGN(4096)\n  {\n    *(SORT(.text$*))\n"
            "    *(.text.*)\n  }\n" + script[at:])


def link_profiling_program(build, work):
    command = subprocess.run(["ninja", "-C", build, "-t", "commands", "Setup.exe"], capture_output=True, text=True,
                             check=True).stdout.strip().splitlines()[-1]
    # The link alone, without the post-link step and the startup order's own script.
    link = command.removeprefix(": && ").split(" && cd ")[0]
    link = re.sub(r" -Wl,-T,\S+", "", link)
    script = os.path.join(work, "profiling.ld")
    with open(script, "w") as f:
        f.write(profiling_script())
    program = os.path.join(work, "Setup-profiling.exe")
    link = link.replace(" -o Setup.exe ", f" -o {program} -Wl,-T,{script} ", 1)
    subprocess.run(link, shell=True, cwd=build, check=True)
    return program


def touched_pages(folder, work):
    prefix = os.path.join(work, "prefix")
    subprocess.run([os.path.join(TOP, "tests", "windows", "wine_prefix.sh"), prefix], check=True,
                   capture_output=True)
    medium = Medium(with_data(folder, os.path.join(TOP, "example"), work, "profiling"), work, 4)
    try:
        with make_desktop("openbox") as desktop, medium:
            env = wine_environment(desktop.env, prefix)
            wine = subprocess.Popen(["wine", os.path.join(medium.mount_point, "Setup.exe")], cwd=medium.mount_point,
                                    env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                start = time.monotonic()
                while desktop.window("Acme Fleet Manager 4.2 Setup") is None:
                    if wine.poll() is not None or time.monotonic() - start > 60:
                        raise RuntimeError(f"the profiling program showed no first page\n{desktop.scene()}")
                    time.sleep(0.05)
                time.sleep(SETTLE_S)
                return pages_cached(os.path.join(medium.mount_point, "Setup.exe"))
            finally:
                subprocess.run(["wineserver", "--kill"], env=env)
                subprocess.run(["wineserver", "--wait"], env=env)
                wine.wait()
    finally:
        medium.close()


def main():
    build = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="startup-order-")
    try:
        program = link_profiling_program(build, work)
        folder = os.path.join(work, "folder")
        os.makedirs(os.path.join(folder, "fonts"))
        shutil.copy("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", os.path.join(folder, "fonts"))
        subprocess.run(["x86_64-w64-mingw32-strip", "--strip-all", "-o", os.path.join(folder, "Setup.exe"), program],
                       check=True)
        # Page-sized file alignment: file offsets are then the image's own.
        subprocess.run(["x86_64-w64-mingw32-objcopy", "--file-alignment", "0x1000", os.path.join(folder, "Setup.exe")],
                       check=True)
        pages = touched_pages(folder, work)
        symbols = subprocess.run(["x86_64-w64-mingw32-nm", "-n", program], capture_output=True, text=True,
                                 check=True).stdout
        fields = [line.split(None, 2) for line in symbols.splitlines()]
        sections = [(int(f[0], 16), f[2]) for f in fields if len(f) == 3 and f[1] == "t" and f[2].startswith(".text")]
        starts = [a for a, _ in sections]
        base = 0x140000000
        touched = {}
        for page, cached in enumerate(pages):
            found = bisect.bisect_right(starts, base + page * PAGE) - 1
            if cached and found >= 0 and sections[found][1] not in SPECIAL:
                touched.setdefault(sections[found][1], found)
        # The functions of earlier runs stay: which of the few at the edge of
        # the first page's drawing a run touches varies, and one left out
        # costs a read of its own.
        with open(LIST) as f:
            lines = f.read().splitlines()
        header = [line for line in lines if line.startswith("#")]
        listed = [line for line in lines if line and not line.startswith("#")]
        new = [n for n in sorted(touched, key=touched.get) if n not in set(listed)]
        with open(LIST, "w") as f:
            f.write("".join(f"{line}\n" for line in header + listed + new))
        print(f"{LIST}: {len(touched)} sections touched, of {len(sections)}; {len(new)} new to the list")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
