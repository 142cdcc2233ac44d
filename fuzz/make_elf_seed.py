#!/usr/bin/python3
"""Writes the smallest shared object the launcher's version reader reads:
an ELF header, a load and a dynamic segment, and the version definitions
GLIBCXX_3.4, GLIBCXX_3.4.29 and GLIBCXX_3.4.30 (after the file's own name).
The seed of fuzz_elfversions, and a fixture of tst_launcher:

  python3 fuzz/make_elf_seed.py > fuzz/regressions/elfversions/glibcxx-3.4.30.so
"""

import struct
import sys

NAMES = ["libstdc++.so.6", "GLIBCXX_3.4", "GLIBCXX_3.4.29", "GLIBCXX_3.4.30"]
PT_LOAD, PT_DYNAMIC = 1, 2
DT_NULL, DT_STRTAB, DT_STRSZ, DT_VERDEF, DT_VERDEFNUM = 0, 5, 10, 0x6ffffffc, 0x6ffffffd


def seed():
    header_size, segment_size = 64, 56
    strings = b"\0" + b"".join(name.encode() + b"\0" for name in NAMES)
    offsets = [1 + sum(len(n) + 1 for n in NAMES[:i]) for i in range(len(NAMES))]
    strings_at = header_size + 2 * segment_size
    definitions_at = strings_at + len(strings)
    definitions = b""
    for i, offset in enumerate(offsets):
        last = i == len(offsets) - 1
        definitions += struct.pack("<HHHHIII", 1, 1 if i == 0 else 0, i + 1, 1, 0, 20, 0 if last else 28)
        definitions += struct.pack("<II", offset, 0)
    dynamic_at = definitions_at + len(definitions)
    dynamic = b"".join(struct.pack("<qQ", tag, value) for tag, value in (
        (DT_STRTAB, strings_at), (DT_STRSZ, len(strings)), (DT_VERDEF, definitions_at),
        (DT_VERDEFNUM, len(NAMES)), (DT_NULL, 0)))
    size = dynamic_at + len(dynamic)
    ident = b"\x7fELF" + bytes([2, 1, 1]) + bytes(9)
    header = ident + struct.pack("<HHIQQQIHHHHHH", 3, 62, 1, 0, header_size, 0, 0, header_size, segment_size,
                                 2, 64, 0, 0)
    segments = struct.pack("<IIQQQQQQ", PT_LOAD, 4, 0, 0, 0, size, size, 0x1000)
    segments += struct.pack("<IIQQQQQQ", PT_DYNAMIC, 4, dynamic_at, dynamic_at, dynamic_at, len(dynamic),
                            len(dynamic), 8)
    return header + segments + strings + definitions + dynamic


if __name__ == "__main__":
    sys.stdout.buffer.write(seed())
