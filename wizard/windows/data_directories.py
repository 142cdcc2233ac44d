#!/usr/bin/python3
"""Points two of Setup.exe's data directories at their tables, after the
link: GNU ld 2.40 lays both tables out but leaves their directories empty.
- the load configuration, _load_config_used (SystemLibrariesOnly.cpp),
  which Windows' loader reads only through its directory;
- the delay-loaded imports, the descriptors dlltool's libraries bring
  (__DELAY_IMPORT_DESCRIPTOR_*, side by side in .text$2, an empty one after
  them), which the delay-load helper finds without it, but the tools that
  list what a program loads (and the tests) read through it.

usage: data_directories.py NM PROGRAM
"""

import struct
import subprocess
import sys

LOAD_CONFIG, DELAY_IMPORT = 10, 13  # the data directories' indexes
DESCRIPTOR = 32  # the size of a delay-import descriptor


def fail(message):
    sys.exit(f"data_directories.py: {message}")


class Image:
    def __init__(self, data):
        self.data = data
        (at,) = struct.unpack_from("<I", data, 0x3C)
        self.optional = at + 24
        if data[at:at + 4] != b"PE\0\0" or struct.unpack_from("<H", data, self.optional)[0] != 0x20B:
            fail("not a 64-bit PE image")
        self.image_base = struct.unpack_from("<Q", data, self.optional + 24)[0]
        sections, optional_size = struct.unpack_from("<H", data, at + 6)[0], struct.unpack_from("<H", data, at + 20)[0]
        table = self.optional + optional_size
        self.sections = [struct.unpack_from("<IIII", data, table + 40 * i + 8) for i in range(sections)]

    def offset(self, rva):
        for virtual_size, address, raw_size, raw_at in self.sections:
            if address <= rva < address + min(virtual_size, raw_size):
                return raw_at + rva - address
        fail(f"RVA {rva:#x} is in no section's bytes")

    def point(self, index, rva, size):
        struct.pack_into("<II", self.data, self.optional + 112 + 8 * index, rva, size)


def main():
    nm, program = sys.argv[1:3]
    symbols = {}
    for line in subprocess.run([nm, program], capture_output=True, text=True, check=True).stdout.splitlines():
        fields = line.split()
        if len(fields) == 3:
            symbols.setdefault(fields[2], int(fields[0], 16))
    with open(program, "rb") as f:
        image = Image(bytearray(f.read()))
    if "_load_config_used" not in symbols:
        fail(f"{program} has no _load_config_used (was it dropped at the link?)")
    rva = symbols["_load_config_used"] - image.image_base
    # The table's own first field is its size, which the directory repeats.
    image.point(LOAD_CONFIG, rva, struct.unpack_from("<I", image.data, image.offset(rva))[0])
    descriptors = sorted(v - image.image_base for k, v in symbols.items() if k.startswith("__DELAY_IMPORT_DESCRIPTOR_"))
    if descriptors:
        first, end = descriptors[0], descriptors[-1] + DESCRIPTOR
        if descriptors != list(range(first, end, DESCRIPTOR)):
            fail("the delay-import descriptors are not side by side")
        if any(image.data[image.offset(end):image.offset(end) + DESCRIPTOR]):
            fail("no empty delay-import descriptor after the last (SetupDelayImportsEnd)")
        image.point(DELAY_IMPORT, first, end + DESCRIPTOR - first)
    with open(program, "r+b") as f:
        f.write(image.data)


if __name__ == "__main__":
    main()
