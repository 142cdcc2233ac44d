#!/usr/bin/python3
"""Checks of the shipped folder as the people who ship it receive it.

usage (from the top of the tree):
  python3 -m tests.package.check_package budget ARCHIVE FOLDER
  python3 -m tests.package.check_package libraries FOLDER
  python3 -m tests.package.check_package programs FOLDER
  python3 -m tests.package.check_package licences FOLDER
  python3 -m tests.package.check_package launchers FOLDER
  python3 -m tests.package.check_package oldest FOLDER
  python3 -m tests.package.check_package build_folders FOLDER NAME...
"""

import fnmatch
import functools
import os
import re
import subprocess
import sys
import tempfile

from harness import debian_root
from harness.packaging_lists import from_the_machine, licences, listed, on_wayland_alone, processor_of, runtime_files

ARCHIVE_BUDGET = 6_000_000  # bytes
FOLDER_BUDGET = 24_000_000
# The oldest glibc the folder serves (RHEL 8's): the launchers, which run on
# the machine's own, ask it for nothing newer.
OLDEST_GLIBC = (2, 28)
# The oldest Debian release the folder serves, whose libraries the machine's
# must match at least (scripts/make_root.sh makes its root).
OLDEST_DEBIAN = "bullseye"
def files_by_size(folder):
    sizes = []
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if not os.path.islink(path):
                sizes.append((os.path.getsize(path), os.path.relpath(path, folder)))
    return sorted(sizes, reverse=True)


def budget(archive, folder):
    """The archive and the unpacked folder within their budgets; past them,
    the largest files are named."""
    archive_size = os.path.getsize(archive)
    sizes = files_by_size(folder)
    unpacked = sum(size for size, _ in sizes)
    print(f"archive {archive_size:,} bytes (budget {ARCHIVE_BUDGET:,}); unpacked {unpacked:,} bytes "
          f"(budget {FOLDER_BUDGET:,})")
    if archive_size <= ARCHIVE_BUDGET and unpacked <= FOLDER_BUDGET:
        return 0
    print("over the budget; the largest files:")
    for size, name in sizes[:12]:
        print(f"  {size:>12,}  {name}")
    return 1


def files_in(lib, part=""):
    """The files right in lib/part (its subfolders and the licences beside
    the libraries aside), as paths under lib/."""
    top = os.path.join(lib, part)
    return {os.path.join(part, name) for name in os.listdir(top)
            if os.path.isfile(os.path.join(top, name)) and not name.startswith("LICENSE-")}


def libraries(folder):
    """lib/ holds exactly the libraries packaging/shipped-libraries.txt gives
    a reason for, and lib/runtime exactly those packaging/runtime-libraries.txt
    does (glibc's code-page modules aside)."""
    failed = 0
    lib = os.path.join(folder, "lib")
    for found, reasoned, list_name in (
            (files_in(lib), set(listed("shipped-libraries.txt")), "shipped-libraries.txt"),
            (files_in(lib, "runtime"), set(runtime_files(processor_of(folder).loader_name)),
             "runtime-libraries.txt")):
        unexplained, gone = sorted(found - reasoned), sorted(reasoned - found)
        for name in unexplained:
            print(f"lib/{name} is shipped, and packaging/{list_name} does not say why")
        for name in gone:
            print(f"packaging/{list_name} names {name}, which is no longer shipped")
        if unexplained or gone:
            failed = 1
        else:
            print(f"{list_name}: {len(found)} libraries, each with its reason")
    return failed


ZSTD_MAGIC = b"\x28\xb5\x2f\xfd"


def unpacked(path, work):
    """A program as the folder keeps it, compressed (against the wizard, for
    setupcheck: launcher/PackedProgram.h), unpacked into the folder work."""
    name = os.path.basename(path)
    if not name.endswith(".zst"):
        return path
    into = os.path.join(work, name[:-len(".zst")])
    if os.path.exists(into):
        return into
    against = []
    if name == "setupcheck.zst":
        against = [f"--patch-from={unpacked(os.path.join(os.path.dirname(path), 'Setup.zst'), work)}"]
    subprocess.run(["zstd", "-q", "-d", "--long=31", *against, path, "-o", into], check=True)
    return into


def dynamic_section(path):
    """An ELF file's dynamic section as readelf prints it (a program the
    folder keeps compressed, unpacked first)."""
    with tempfile.TemporaryDirectory() as work:
        return subprocess.run(["readelf", "-d", unpacked(path, work)], capture_output=True, text=True,
                              check=True).stdout


# A library named as needed, in readelf's dynamic section.
NEEDED = re.compile(r"\(NEEDED\)\s+Shared library: \[(.*)\]")


def needed(path):
    """The libraries an ELF file names as needed."""
    return NEEDED.findall(dynamic_section(path))


def programs(folder):
    """libexec/Setup.zst and libexec/setupcheck.zst (the programs, compressed)
    each hold Qt and the C++ runtime inside: every library they need is in lib/
    or one the machine gives (packaging/from-the-machine.txt), and none is
    Qt's or the C++ runtime; none names what the wizard loads only as it
    starts on Wayland (packaging/shipped-libraries.txt), and both bind their
    calls lazily, which that load needs."""
    failed = 0
    shipped = {name for name in os.listdir(os.path.join(folder, "lib"))}
    machine = from_the_machine()
    wayland = on_wayland_alone()
    for name in ("Setup.zst", "setupcheck.zst"):
        section = dynamic_section(os.path.join(folder, "libexec", name))
        names = NEEDED.findall(section)
        qt = [library for library in names if library.startswith(("libQt6", "libstdc++", "libgcc_s", "libicu"))]
        elsewhere = [library for library in names if library not in shipped and not machine.search(library)]
        early = sorted(wayland & set(names))
        at_once = re.search(r"\(BIND_NOW\)|\(FLAGS(_1)?\).*\bNOW\b", section)
        if qt or elsewhere:
            print(f"libexec/{name} needs {qt + elsewhere}: neither inside it, in lib/, nor the machine's")
            failed = 1
        elif early or at_once:
            print(f"libexec/{name} names {early} as needed, or binds at once ({at_once and at_once.group(0)}): "
                  "it would not start where the machine has no Wayland library")
            failed = 1
        else:
            print(f"libexec/{name}: Qt and the C++ runtime inside; needs {', '.join(names)}; bound lazily")
    return failed


def elf_files(folder):
    """Every ELF file of the folder, as a path under it (and every program
    it keeps compressed)."""
    found = []
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if not os.path.islink(path):
                with open(path, "rb") as file:
                    if file.read(4) in (b"\x7fELF", ZSTD_MAGIC):
                        found.append(os.path.relpath(path, folder))
    return sorted(found)


def licences_check(folder):
    """Every program, library and font of the folder (the launchers too,
    the project's own with zstd's decoder linked in) is covered by a line of
    packaging/licences.txt; every line's licence file stands in its folder,
    not empty; and LICENCES.txt names every part with its version and its
    source."""
    failed = 0
    loader = processor_of(folder).loader_name
    parts = licences(loader)
    covered = []
    fonts = [os.path.join("fonts", name) for name in os.listdir(os.path.join(folder, "fonts"))
             if name.endswith((".ttf", ".otf")) and "-DataFiles." not in name]
    for path in elf_files(folder) + fonts:
        where, name = os.path.split(path)
        where = where or "."
        if where.startswith("lib/runtime/gconv"):
            where, name = "lib/runtime", os.path.join("gconv", name)
        part = next((part for part in parts
                     if part.folder == where and any(fnmatch.fnmatch(name, covers) for covers in part.covers)), None)
        if part is None:
            print(f"{path} is shipped, and packaging/licences.txt names no licence for it")
            failed = 1
            continue
        covered.append(path)
    with open(os.path.join(folder, "LICENCES.txt")) as listing:
        listed_text = listing.read()
    for part in parts:
        licence = os.path.join(folder, part.folder, part.licence)
        if not os.path.isfile(licence) or os.path.getsize(licence) == 0:
            print(f"{part.folder}/{part.licence}, the licence of {part.what.split(':')[0]}, is not there")
            failed = 1
        if f"licence: {part.folder}/{part.licence}" not in listed_text:
            print(f"LICENCES.txt does not name {part.folder}/{part.licence}")
            failed = 1
    versions = re.findall(r"^  source:  (\S+) (\S+)$", listed_text, re.M)
    if len(versions) != len(parts):
        print(f"LICENCES.txt names the source of {len(versions)} parts, of {len(parts)}")
        failed = 1
    if not failed:
        print(f"licences: {len(covered)} files, each beside its licence; LICENCES.txt names {len(parts)} parts, "
              "their versions and their sources")
    return failed


def glibc_versions_needed(program):
    """The GLIBC_ versions a program asks its C library for, as numbers."""
    out = subprocess.run(["readelf", "--version-info", "--dynamic", program], capture_output=True, text=True,
                         check=True).stdout
    return out, sorted({tuple(int(part) for part in version.split("."))
                        for version in re.findall(r"Name: GLIBC_([0-9.]+)", out)})


def launchers(folder):
    """Setup and setupcheck, which run on the machine's own C library before
    any choice is made, need nothing else and nothing newer of it than the
    oldest glibc the folder serves (on aarch64 the stack protector's guard
    is the loader's: the loader that runs the launcher anyway)."""
    failed = 0
    allowed = {"libc.so.6", processor_of(folder).loader_name}
    for name in ("Setup", "setupcheck"):
        out, versions = glibc_versions_needed(os.path.join(folder, name))
        needed = NEEDED.findall(out)
        newest = versions[-1] if versions else None
        if "libc.so.6" not in needed or not set(needed) <= allowed or not newest or newest > OLDEST_GLIBC:
            print(f"{name} needs {needed}, glibc up to {newest}: the oldest it must run on is {OLDEST_GLIBC}")
            failed = 1
        else:
            print(f"{name}: {' and '.join(needed)} alone, GLIBC_{'.'.join(map(str, newest))} at most")
    return failed


@functools.cache  # each machine's library is asked of by every object that needs it
def dynamic_symbols(path):
    """An ELF file's dynamic symbols: those it leaves to others (strong
    ones; a weak one may be missing) and those it defines, without their
    versions (glibc's versions are the launcher's business: it runs the
    programs on ours where the machine's is older)."""
    out = subprocess.run(["readelf", "--dyn-syms", "--wide", path], capture_output=True, text=True,
                         check=True).stdout
    wanted, defined = set(), set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) < 8 or not fields[0].endswith(":") or fields[3] in ("SECTION", "FILE"):
            continue
        name = re.sub(r"@.*", "", fields[7])
        if fields[6] == "UND":
            if fields[4] != "WEAK":
                wanted.add(name)
        else:
            defined.add(name)
    return wanted, defined


# glibc's parts, which the launcher gives whole, the machine's or ours where
# the machine's is older: the folder's lib/runtime defines what they may call.
C_LIBRARY = re.compile(r"^(ld-linux[\w-]*\.so\.\d|lib(c|m|dl|pthread|rt|resolv|util|anl)\.so\.\d+)$")


def oldest(folder):
    """The programs, and the libraries the folder carries, call nothing that
    the oldest Debian release's copies of the machine's libraries
    (packaging/from-the-machine.txt) lack, nor anything neither those nor the
    folder define: each symbol they leave to a library of the machine's
    must be in that release's (its root, as scripts/make_root.sh makes it).
    What they ask of glibc, the folder's own copy answers (lib/runtime)."""
    processor = processor_of(folder)
    root = debian_root.make(OLDEST_DEBIAN, processor.debian)
    lib = os.path.join(folder, "lib")
    machine = from_the_machine()
    defined = set()
    for top, _, names in os.walk(lib):
        for name in names:
            if ".so" in name and "/gconv" not in top:
                defined |= dynamic_symbols(os.path.join(top, name))[1]
    failed = 0
    versions = {}
    with tempfile.TemporaryDirectory() as work:
        objects = [unpacked(os.path.join(folder, "libexec", name), work) for name in ("Setup.zst", "setupcheck.zst")]
        objects += [os.path.join(lib, name) for name in sorted(os.listdir(lib)) if ".so" in name]
        for path in objects:
            wanted, _ = dynamic_symbols(path)
            theirs = set()
            for library in needed(path):
                if not machine.search(library) or C_LIBRARY.search(library):
                    continue
                found = next((os.path.join(root, folder_in.strip("/"), library)
                              for folder_in in processor.system_libraries
                              if os.path.exists(os.path.join(root, folder_in.strip("/"), library))), None)
                if found is None:
                    print(f"{os.path.basename(path)} needs {library}, which {OLDEST_DEBIAN} does not have")
                    failed = 1
                    continue
                versions[library] = os.path.basename(os.path.realpath(found))
                theirs |= dynamic_symbols(found)[1]
            missing = sorted(wanted - theirs - defined)
            if missing:
                name = os.path.basename(path)
                print(f"{name} calls what {OLDEST_DEBIAN}'s libraries lack: {', '.join(missing)}")
                failed = 1
    if not failed:
        print(f"the programs and lib/ call nothing {OLDEST_DEBIAN}'s libraries lack: "
              + ", ".join(sorted(versions.values())))
    return failed


def build_folders(folder, *names):
    """No file of the folder (its programs unpacked) names a folder of the
    build's machine: the tree, the build folder, the Qt cache (each a NAME).
    A path compiled in would make every build's bytes differ, and tells
    whoever unpacks it where it was built."""
    failed = 0
    for root, _, files in os.walk(folder):
        for file in sorted(files):
            path = os.path.join(root, file)
            with tempfile.TemporaryDirectory() as work, open(unpacked(path, work), "rb") as f:
                content = f.read()
            for name in names:
                if name.encode() in content:
                    print(f"{os.path.relpath(path, folder)} names {name}")
                    failed = 1
    if not failed:
        print(f"no file of the folder names {', '.join(names)}")
    return failed


def main():
    checks = {"budget": budget, "libraries": libraries, "programs": programs, "licences": licences_check,
              "launchers": launchers, "oldest": oldest, "build_folders": build_folders}
    if len(sys.argv) < 3 or sys.argv[1] not in checks:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    return checks[sys.argv[1]](*sys.argv[2:])


if __name__ == "__main__":
    sys.exit(main())
