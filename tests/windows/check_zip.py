#!/usr/bin/python3
"""Setup.exe's zip as shipped: its size, its layout, the program's kind and
imports, a licence for each of its files, and no file naming a folder of
the build's machine (the tree, the build folder, the Qt cache: each a NAME).

usage (from the top of the tree):
  python3 -m tests.windows.check_zip ZIP [NAME...]
"""

import fnmatch
import os
import re
import subprocess
import sys
import tempfile
import zipfile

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
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def licence_lines():
    lines = []
    with open(os.path.join(TOP, "packaging", "windows", "licences.txt")) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                folder, licence, _, covers = line.split()[:4]
                lines.append((folder, licence, covers.split(",")))
    return lines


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
    with tempfile.NamedTemporaryFile(suffix=".exe") as exe:
        exe.write(program)
        exe.flush()
        headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe.name], capture_output=True, text=True,
                                 check=True).stdout
    if "file format pei-x86-64" not in headers:
        failures.append("Setup.exe is not a 64-bit PC program")
    if not re.search(r"Subsystem\s+00000002", headers):
        failures.append("Setup.exe is not a program of the desktop (its subsystem is not Windows GUI)")
    imports = sorted({m.lower() for m in re.findall(r"DLL Name: (\S+)", headers)})
    print(f"Setup.exe imports: {', '.join(imports)}")
    foreign = [d for d in imports if d not in SYSTEM_DLLS]
    if foreign:
        failures.append(f"Setup.exe imports libraries Windows does not have: {foreign}")
    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
