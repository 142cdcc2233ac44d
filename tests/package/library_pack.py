"""The shipped folder's lib/libraries.pack (packaging/Pack.cmake) as the
checks read it.

  index(folder)         its libraries, each a Member, in the pack's order
  unpack(folder, into)  writes each library into the folder into, under its
                        name; returns the index
  replace(folder, files, filter)
                        the pack made again with some libraries replaced or
                        added (files: name to path; filter: xz's option for
                        the processor, as packaging/processors.txt gives it)
"""

import lzma
import os
import subprocess
import tempfile
from dataclasses import dataclass

MAGIC = b"SETUP-PACK 2\n"


@dataclass(frozen=True)
class Member:
    group: str  # start: preloaded at every start; xcb, wayland: loaded with that platform
    size: int
    name: str  # libQt6Core.so.6


def path_of(folder):
    return os.path.join(folder, "lib", "libraries.pack")


def _read(folder, whole):
    """The index, and the unpacked bytes after it (all of them when whole):
    the index is a stream of its own, the parts follow it."""
    with open(path_of(folder), "rb") as pack:
        # The index's stream is the first, and small: its start alone will do.
        data = pack.read() if whole else pack.read(1 << 16)
    text = lzma.decompress(data) if whole else lzma.LZMADecompressor(format=lzma.FORMAT_XZ).decompress(data)
    assert text.startswith(MAGIC), f"{path_of(folder)} is not a pack of the wizard's"
    head, _, rest = text.partition(b"\n\n")
    members = []
    for line in head[len(MAGIC):].decode().splitlines():
        if not line.startswith("part "):
            group, size, name = line.split(" ", 2)
            members.append(Member(group, int(size), name))
    return members, rest


def index(folder):
    return _read(folder, whole=False)[0]


def unpack(folder, into):
    members, data = _read(folder, whole=True)
    assert len(data) == sum(member.size for member in members), f"{path_of(folder)}: its size disagrees with its index"
    at = 0
    for member in members:
        with open(os.path.join(into, member.name), "wb") as out:
            out.write(data[at:at + member.size])
        at += member.size
    return members


def replace(folder, files, filter, group="start"):
    """Added libraries join the group given."""
    with tempfile.TemporaryDirectory() as lib:
        members = unpack(folder, lib)
        names = {member.name for member in members}
        members += [Member(group, 0, name) for name in files if name not in names]
        paths = [files.get(member.name, os.path.join(lib, member.name)) for member in members]
        data = b"".join(open(path, "rb").read() for path in paths)
        options = [] if filter == "-" else [filter]
        part = subprocess.run(["xz", *options, "--lzma2=preset=9e,dict=32MiB", "-T1", "-c"], input=data,
                              capture_output=True, check=True).stdout
        index = MAGIC + f"part {len(part)} {len(members)}\n".encode() + b"".join(
            f"{member.group} {os.path.getsize(path)} {member.name}\n".encode()
            for member, path in zip(members, paths)) + b"\n"
        head = subprocess.run(["xz", "-T1", "-c"], input=index, capture_output=True, check=True).stdout
        with open(path_of(folder), "wb") as out:
            out.write(head + part)
