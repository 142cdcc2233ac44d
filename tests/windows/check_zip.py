#!/usr/bin/python3
"""Setup.exe's zip as shipped: its size, its layout, the program's kind and
imports (no library from outside System32: those that are not KnownDLLs
delay-loaded, the load configuration's search in System32), a licence for
each of its files, and no file naming a folder of the build's machine (the
tree, the build folder, the Qt cache: each a NAME).

usage (from the top of the tree):
  python3 -m tests.windows.check_zip ZIP [NAME...]
"""

import fnmatch
import os
import sys
import zipfile

from tests.windows.pe_tables import LOAD_LIBRARY_SEARCH_SYSTEM32, PeError, read_tables

BUDGET = 6_000_000
# Windows' own libraries, on every Windows 10 and 11.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "ole32.dll", "oleaut32.dll", "advapi32.dll",
               "comdlg32.dll", "imm32.dll", "winmm.dll", "ws2_32.dll", "uxtheme.dll", "dwmapi.dll", "version.dll",
               "shlwapi.dll", "msvcrt.dll", "netapi32.dll", "userenv.dll", "d3d11.dll", "dxgi.dll", "dwrite.dll",
               "d2d1.dll", "wtsapi32.dll", "setupapi.dll", "authz.dll", "mpr.dll", "uiautomationcore.dll",
               "api-ms-win-core-synch-l1-2-0.dll", "api-ms-win-core-winrt-l1-1-0.dll",
               "api-ms-win-core-winrt-string-l1-1-0.dll", "bcrypt.dll", "comctl32.dll", "crypt32.dll", "ntdll.dll",
               "rpcrt4.dll", "secur32.dll", "iphlpapi.dll", "dnsapi.dll", "shcore.dll", "d3d9.dll", "d3d12.dll",
               "dcomp.dll"}
# Windows' KnownDLLs (HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs
# on Windows 10 and 11), which the loader maps from System32 whatever folder
# holds a file of that name; ntdll and the API sets are never searched for.
KNOWN_DLLS = {"advapi32.dll", "clbcatq.dll", "combase.dll", "comdlg32.dll", "coml2.dll", "difxapi.dll", "gdi32.dll",
              "gdiplus.dll", "imagehlp.dll", "imm32.dll", "kernel32.dll", "msctf.dll", "msvcrt.dll", "normaliz.dll",
              "nsi.dll", "ole32.dll", "oleaut32.dll", "psapi.dll", "rpcrt4.dll", "sechost.dll", "setupapi.dll",
              "shcore.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "wldap32.dll", "ws2_32.dll", "ntdll.dll"}
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def licence_lines():
    lines = []
    with open(os.path.join(TOP, "packaging", "windows", "licences.txt")) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                folder, licence, _, covers = line.split()[:4]
                lines.append((folder, licence, covers.split(",")))
    return lines


def program_failures(tables):
    """What is wrong with the program's kind and with the libraries it loads."""
    failures = []
    if tables.machine != 0x8664:
        failures.append("Setup.exe is not a 64-bit PC program")
    if tables.subsystem != 2:
        failures.append("Setup.exe is not a program of the desktop (its subsystem is not Windows GUI)")
    imports = sorted({m.lower() for m in tables.imports})
    delayed = sorted({m.lower() for m in tables.delay_imports})
    print(f"Setup.exe imports: {', '.join(imports)}")
    print(f"Setup.exe delay-loads: {', '.join(delayed) or 'nothing'}")
    foreign = [d for d in imports + delayed if d not in SYSTEM_DLLS]
    if foreign:
        failures.append(f"Setup.exe imports libraries Windows does not have: {foreign}")
    # A static import that is not a KnownDLL is looked for in the program's
    # folder first, before any code of the program's can narrow the search.
    searched = [d for d in imports if d not in KNOWN_DLLS and not d.startswith("api-ms-win-")]
    if searched:
        failures.append(f"Setup.exe imports libraries that are not KnownDLLs, which Windows would load from its "
                        f"folder: {searched} (delay-load them: wizard/windows/delay-loaded.txt)")
    if tables.dependent_load_flags != LOAD_LIBRARY_SEARCH_SYSTEM32:
        failures.append(f"Setup.exe's load configuration does not keep its imports' search in System32 "
                        f"(DependentLoadFlags {tables.dependent_load_flags}, table of {tables.load_config_size} "
                        f"bytes; wanted {LOAD_LIBRARY_SEARCH_SYSTEM32:#x})")
    return failures


def main():
    path = sys.argv[1]
    failures = []
    size = os.path.getsize(path)
    print(f"{os.path.basename(path)}: {size:,} bytes zipped")
    if size > BUDGET:
        failures.append(f"the zip is {size:,} bytes, over its budget of {BUDGET:,}")
    with zipfile.ZipFile(path) as archive:
        names = [n for n in archive.namelist() if not n.endswith("/")]
        top = {n.split("/")[0] for n in names}
        if len(top) != 1:
            failures.append(f"the zip holds {sorted(top)} at its top, not one folder")
        root = sorted(top)[0]
        files = sorted(n[len(root) + 1:] for n in names)
        unpacked = sum(archive.getinfo(n).file_size for n in names)
        print(f"{len(files)} files, {unpacked:,} bytes unpacked: {', '.join(files)}")
        for wanted in ("Setup.exe", "LICENCES.txt", "autorun.inf", "fonts/LiberationSans-Regular.ttf"):
            if wanted not in files:
                failures.append(f"no {wanted} in the zip")
        program = archive.read(f"{root}/Setup.exe")
        for name in names:
            for folder_name in sys.argv[2:]:
                if folder_name.encode() in archive.read(name):
                    failures.append(f"{name[len(root) + 1:]} names {folder_name}, a folder of the build's machine")
    # Every file held to a licence beside it, or the licences' own files.
    lines = licence_lines()
    bill = f"Setup-{root.split('-', 2)[-1]}.cdx.json"
    if bill not in files:
        failures.append(f"no bill of materials ({bill}) in the zip")
    own = {"LICENCES.txt", "autorun.inf", bill} | {os.path.normpath(os.path.join(f, l)) for f, l, _ in lines}
    for name in files:
        if name in own:
            continue
        folder, base = os.path.split(name)
        covering = [l for f, l, covers in lines if os.path.normpath(f) == os.path.normpath(folder or ".")
                    and any(fnmatch.fnmatch(base, c) for c in covers)]
        if not covering:
            failures.append(f"{name} is covered by no line of packaging/windows/licences.txt")
    licences = set(own) - {"LICENCES.txt", "autorun.inf", bill}
    for licence in sorted(licences):
        if licence not in files:
            failures.append(f"{licence} is missing")
    # A program of the desktop, x86-64, importing only Windows' own libraries.
    try:
        tables = read_tables(program)
    except PeError as e:
        failures.append(f"Setup.exe's headers do not read: {e}")
        tables = None
    if tables:
        failures += program_failures(tables)
    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
