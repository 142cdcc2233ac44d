"""The packaging lists (packaging/*.txt) as the Python checks read them.

  listed(name)         the first word of each line of packaging/<name>
  runtime_files(loader)  the files packaging/runtime-libraries.txt carries,
                       as paths under lib/ ("runtime/libc.so.6"), the
                       processor's loader named
  licences(loader)     packaging/licences.txt: a Part a line, loader (a file
                       name) in place of {loader}
  processors()         packaging/processors.txt: a Processor a line
  processor_of(folder) the processor a shipped folder is for
  from_the_machine()   a regex that a library's file name matches when
                       packaging/from-the-machine.txt lists it
  on_wayland_alone()   the libraries of lib/ the wizard loads only as it
                       starts on Wayland (packaging/shipped-libraries.txt)

The regexes are to be searched (re.search), as CMake matches the same
patterns when the folder is bundled.
"""

import os
import re
import subprocess
from dataclasses import dataclass

_PACKAGING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging")


def _entries(name):
    """Each line of the list that is neither blank nor a comment, as its
    first word and the rest."""
    with open(os.path.join(_PACKAGING, name)) as lines:
        stripped = (line.strip() for line in lines)
        return [(line.split(None, 1) + [""])[:2] for line in stripped if line and not line.startswith("#")]


def _any_of(patterns):
    return re.compile("|".join(f"(?:{pattern})" for pattern in patterns))


def listed(name):
    """The first word of each non-comment, non-blank line of packaging/<name>."""
    return [word for word, _ in _entries(name)]


def runtime_files(loader):
    """The files packaging/runtime-libraries.txt names, each as its path
    under the folder's lib/, loader (a file name) in place of {loader}."""
    return [f"{folder}/{rest.split()[0].replace('{loader}', loader)}"
            for folder, rest in _entries("runtime-libraries.txt")]


@dataclass(frozen=True)
class Part:
    folder: str  # under the shipped folder: lib/runtime
    licence: str  # the licence file's name there
    covers: tuple  # shell patterns of the files of that folder it covers
    what: str


def licences(loader):
    """packaging/licences.txt, a Part a line, in its order (the first that
    covers a file is its licence)."""
    parts = []
    for folder, rest in _entries("licences.txt"):
        licence, _, covers, what = rest.split(None, 3)
        parts.append(Part(folder, licence, tuple(covers.replace("{loader}", loader).split(",")), what))
    return parts


@dataclass(frozen=True)
class Processor:
    name: str  # as CMake names it: x86_64, aarch64
    debian: str  # amd64, arm64
    triplet: str  # x86_64-linux-gnu
    loader: str  # the ABI's path: /lib64/ld-linux-x86-64.so.2
    oldest_kernel: str
    xz_filter: str  # the archive's
    elf_machine: int
    description: str  # 64-bit PC (x86-64)

    @property
    def loader_name(self):
        return os.path.basename(self.loader)

    @property
    def system_libraries(self):
        """Where Debian keeps the processor's libraries."""
        return (f"/usr/lib/{self.triplet}/", f"/lib/{self.triplet}/")


def processors():
    """packaging/processors.txt, a Processor a line."""
    found = []
    for word, rest in _entries("processors.txt"):
        debian, triplet, loader, kernel, xz_filter, machine, description = rest.split(None, 6)
        found.append(Processor(word, debian, triplet, loader, kernel, xz_filter, int(machine), description))
    return found


def processor_of(folder):
    """The processor a shipped folder is for: the one whose loader its
    launcher names."""
    out = subprocess.run(["readelf", "-l", os.path.join(folder, "Setup")], capture_output=True, text=True,
                         check=True).stdout
    loader = re.search(r"\[Requesting program interpreter: (.*)\]", out).group(1)
    return next(processor for processor in processors() if processor.loader == loader)


def from_the_machine():
    """A compiled regex matching the file name of any library
    packaging/from-the-machine.txt lists."""
    return _any_of(listed("from-the-machine.txt"))


def on_wayland_alone():
    """The libraries packaging/shipped-libraries.txt marks as loaded only
    as the wizard starts on Wayland (a reason that begins "On Wayland:")."""
    return {name for name, reason in _entries("shipped-libraries.txt") if reason.startswith("On Wayland:")}
