"""The tables of a PE image (Setup.exe) that say which libraries Windows
loads into it, and how: the imports, the delay-loaded imports and the load
configuration, read from the file's own headers; and whether it carries a
certificate table (a signature)."""

import struct
from dataclasses import dataclass, field

# The data directories' places (IMAGE_DIRECTORY_ENTRY_*).
IMPORT, CERTIFICATES, LOAD_CONFIG, DELAY_IMPORT = 1, 4, 10, 13
# The 64-bit load configuration's DependentLoadFlags, and the flag that
# keeps the static imports' search in System32.
DEPENDENT_LOAD_FLAGS_AT = 0x4E
LOAD_LIBRARY_SEARCH_SYSTEM32 = 0x800


@dataclass
class PeTables:
    machine: int = 0
    subsystem: int = 0
    image_base: int = 0
    imports: list = field(default_factory=list)  # the DLLs' names, as written
    delay_imports: dict = field(default_factory=dict)  # name: the functions taken from it
    certificates_size: int = 0  # the certificate table's (Authenticode); 0: unsigned
    load_config_size: int = 0  # 0: no load configuration
    sections: list = field(default_factory=list)  # (name, file offset, bytes in the file)
    dependent_load_flags: int = None


class PeError(ValueError):
    pass


class _Image:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise PeError("no MZ header")
        (at,) = struct.unpack_from("<I", data, 0x3C)
        if data[at:at + 4] != b"PE\0\0":
            raise PeError("no PE signature")
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, at + 4)
        optional = at + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        if magic != 0x20B:
            raise PeError(f"not a 64-bit image (optional header magic {magic:#x})")
        self.image_base = struct.unpack_from("<Q", data, optional + 24)[0]
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        count = struct.unpack_from("<I", data, optional + 108)[0]
        self.directories = [struct.unpack_from("<II", data, optional + 112 + 8 * i) for i in range(count)]
        table = optional + optional_size
        self.sections = []
        self.names = []
        for i in range(sections):
            virtual_size, address, raw_size, raw_at = struct.unpack_from("<IIII", data, table + 40 * i + 8)
            self.sections.append((address, max(virtual_size, raw_size), raw_at, raw_size))
            self.names.append(data[table + 40 * i:table + 40 * i + 8].rstrip(b"\0").decode("ascii", "replace"))

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def offset(self, rva):
        for address, size, raw_at, raw_size in self.sections:
            if address <= rva < address + size:
                if rva - address >= raw_size:
                    raise PeError(f"RVA {rva:#x} is in no byte of the file")
                return raw_at + rva - address
        raise PeError(f"RVA {rva:#x} is in no section")

    def string(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("ascii")

    def imported(self, rva, ordinal_flag=1 << 63):
        """The functions an import name table names (#n by ordinal)."""
        names = []
        at = self.offset(rva)
        while True:
            (entry,) = struct.unpack_from("<Q", self.data, at)
            if entry == 0:
                return names
            names.append(f"#{entry & 0xFFFF}" if entry & ordinal_flag else self.string((entry & 0x7FFFFFFF) + 2))
            at += 8


def read_tables(data):
    """PeTables of a 64-bit PE image's bytes; PeError where they are none."""
    image = _Image(data)
    sections = [(name, raw_at, raw_size) for name, (_, _, raw_at, raw_size) in zip(image.names, image.sections)]
    tables = PeTables(machine=image.machine, subsystem=image.subsystem, image_base=image.image_base, sections=sections)
    rva, _ = image.directory(IMPORT)
    while rva:
        original, _, _, name, first = struct.unpack_from("<IIIII", data, image.offset(rva))
        if not (original or name or first):
            break
        tables.imports.append(image.string(name))
        rva += 20
    rva, _ = image.directory(DELAY_IMPORT)
    while rva:
        attributes, name, _, _, names, _, _, _ = struct.unpack_from("<8I", data, image.offset(rva))
        if not name:
            break
        # Attributes bit 0: the fields are RVAs; without it, addresses.
        base = 0 if attributes & 1 else image.image_base
        tables.delay_imports[image.string(name - base)] = image.imported(names - base)
        rva += 32
    tables.certificates_size = image.directory(CERTIFICATES)[1]
    rva, size = image.directory(LOAD_CONFIG)
    if rva:
        at = image.offset(rva)
        tables.load_config_size = struct.unpack_from("<I", data, at)[0]
        if tables.load_config_size >= DEPENDENT_LOAD_FLAGS_AT + 2:
            tables.dependent_load_flags = struct.unpack_from("<H", data, at + DEPENDENT_LOAD_FLAGS_AT)[0]
    return tables


def read_file(path):
    with open(path, "rb") as f:
        return read_tables(f.read())
