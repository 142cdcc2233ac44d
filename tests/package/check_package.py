#!/usr/bin/python3
"""Checks of the shipped folder as the people who ship it receive it.

usage (from the top of the tree):
  python3 -m tests.package.check_package budget ARCHIVE FOLDER
  python3 -m tests.package.check_package libraries FOLDER
  python3 -m tests.package.check_package icu-data FOLDER
  python3 -m tests.package.check_package icu-i18n FOLDER
  python3 -m tests.package.check_package launchers FOLDER
"""

import os
import re
import subprocess
import sys
import tempfile

from tests.package import library_pack
from tests.package.packaging_lists import listed, processor_of, runtime_files

MAKE_ICUDATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "make_icudata.sh")
TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
ARCHIVE_BUDGET = 12_000_000  # bytes
FOLDER_BUDGET = 48_000_000
# The oldest glibc the folder serves (RHEL 8's): the launchers, which run on
# the machine's own, ask it for nothing newer.
OLDEST_GLIBC = (2, 28)
# Locales whose languages ICU has data for, and some it has not: the wizard
# asks ICU for none of them.
LOCALES = ("en_US.UTF-8", "C", "C.UTF-8", "tr_TR.UTF-8", "ja_JP.UTF-8", "ar_EG.UTF-8", "xx_YY.FOO")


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
    """The files right in lib/part (its subfolders aside), as paths under lib/."""
    top = os.path.join(lib, part)
    return {os.path.join(part, name) for name in os.listdir(top) if os.path.isfile(os.path.join(top, name))}


def libraries(folder):
    """lib/ holds the pack alone, and the pack exactly the libraries
    packaging/shipped-libraries.txt gives a reason for; lib/runtime and
    lib/c++ hold exactly those packaging/runtime-libraries.txt does (glibc's
    code-page modules aside)."""
    failed = 0
    lib = os.path.join(folder, "lib")
    if files_in(lib) != {"libraries.pack"}:
        print(f"lib/ holds {sorted(files_in(lib))}, not libraries.pack alone")
        failed = 1
    packed = {member.name for member in library_pack.index(folder)}
    for found, reasoned, list_name in (
            (packed, set(listed("shipped-libraries.txt")), "shipped-libraries.txt"),
            (files_in(lib, "runtime") | files_in(lib, "c++"), set(runtime_files(processor_of(folder).loader_name)),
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


def dynamic_symbols(path, defined):
    """The names of the dynamic symbols a library defines, or those it asks
    others for."""
    out = subprocess.run(["nm", "-D", "--defined-only" if defined else "--undefined-only", path],
                         capture_output=True, text=True, check=True).stdout
    return {line.split()[-1].split("@")[0] for line in out.splitlines() if line.strip()}


def icu_i18n(folder):
    """The packed libicui18n is the stub (packaging/icui18n): it needs no library,
    and defines every name the other shipped libraries ask of ICU that
    libicuuc does not define (what ICU's i18n library would give)."""
    with tempfile.TemporaryDirectory() as lib:
        library_pack.unpack(folder, lib)
        return _icu_i18n(lib)


def _icu_i18n(lib):
    stub = next(os.path.join(lib, name) for name in os.listdir(lib) if re.fullmatch(r"libicui18n\.so\.\d+", name))
    needed = re.findall(r"\(NEEDED\)", subprocess.run(["readelf", "-d", stub], capture_output=True, text=True,
                                                       check=True).stdout)
    version = stub.rsplit(".", 1)[1]
    uc = dynamic_symbols(os.path.join(lib, f"libicuuc.so.{version}"), True)
    asked = set()
    for name in os.listdir(lib):
        if ".so." in name:
            asked |= {symbol for symbol in dynamic_symbols(os.path.join(lib, name), False)
                      if symbol.endswith(f"_{version}") and symbol not in uc}
    missing = sorted(asked - dynamic_symbols(stub, True))
    if needed or missing:
        print(f"{os.path.basename(stub)}: needs {len(needed)} libraries; lacks {missing}")
        return 1
    print(f"{os.path.basename(stub)}: the stub, defining all {len(asked)} names the folder asks of ICU's i18n")
    return 0


def glibc_versions_needed(program):
    """The GLIBC_ versions a program asks its C library for, as numbers."""
    out = subprocess.run(["readelf", "--version-info", "--dynamic", program], capture_output=True, text=True,
                         check=True).stdout
    return out, sorted({tuple(int(part) for part in version.split("."))
                        for version in re.findall(r"Name: GLIBC_([0-9.]+)", out)})


def launchers(folder):
    """Setup and setupcheck, which run on the machine's own C library before
    any choice is made, need nothing else and nothing newer of it than the
    oldest glibc the folder serves. (On aarch64 the stack protector's guard,
    which the linked-in liblzma reads, is the loader's: the loader that runs
    the launcher anyway.)"""
    failed = 0
    allowed = {"libc.so.6", processor_of(folder).loader_name}
    for name in ("Setup", "setupcheck"):
        out, versions = glibc_versions_needed(os.path.join(folder, name))
        needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.*)\]", out)
        newest = versions[-1] if versions else None
        if "libc.so.6" not in needed or not set(needed) <= allowed or not newest or newest > OLDEST_GLIBC:
            print(f"{name} needs {needed}, glibc up to {newest}: the oldest it must run on is {OLDEST_GLIBC}")
            failed = 1
        else:
            print(f"{name}: {' and '.join(needed)} alone, GLIBC_{'.'.join(map(str, newest))} at most")
    return failed


def icu_package(library):
    """The items of the ICU data package inside libicudata.so.NN, as
    packaging/make_icudata.sh takes it apart."""
    items = subprocess.run(["bash", MAKE_ICUDATA, "--list", library], capture_output=True, text=True,
                           check=True).stdout
    return sorted(item for item in items.split() if item)


def icu_items_asked(command, locale="C.UTF-8"):
    """The ICU data items a command asks ICU for: ICU looks for each item
    first as a file in the folder ICU_DATA names, which strace sees."""
    with tempfile.TemporaryDirectory() as work:
        probe = os.path.join(work, "icu-probe")
        trace = os.path.join(work, "trace")
        env = {key: value for key, value in os.environ.items() if not key.startswith(("LC_", "LANG", "QT_"))}
        env.update({"ICU_DATA": probe, "LANG": locale, "LC_ALL": locale})
        ran = subprocess.run(["strace", "-f", "-qq", "-e", "trace=%file", "-o", trace, *command], env=env,
                             stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=300)
        assert ran.returncode == 0, f"{locale}: {command}: {ran.stderr}"
        with open(trace) as calls:
            asked = {match.group(1) for match in re.finditer(re.escape(probe) + r'/([^"]*)"', calls.read())}
    return ran, {re.sub(r"^icudt\d+l[/-]", "", item) for item in asked}


def icu_data(folder):
    """The shipped ICU data holds the items packaging/icudata-keep.txt names,
    and every item the folder's programs ask ICU for is among them."""
    kept = sorted(listed("icudata-keep.txt"))
    with tempfile.TemporaryDirectory() as lib:
        library_pack.unpack(folder, lib)
        items = icu_package(os.path.join(lib, "libicudata.so.72"))
    failed = 0
    if items != kept:
        print(f"the shipped ICU data holds {items}, packaging/icudata-keep.txt names {kept}")
        failed = 1
    # The way of seeing works: ICU's own converter tool asks for items.
    _, asked = icu_items_asked(["/usr/bin/uconv", "-f", "utf-8", "-t", "ibm-1047"])
    assert "cnvalias.icu" in asked, f"the trace saw no ICU item that uconv asked for: {asked}"
    # Every page and box, drawn by setupcheck with the wizard's own classes:
    # in English and in the user's language under each locale, and in each
    # translation.
    translations = sorted(name[len("setup_"):-len(".ts")] for name in os.listdir(TRANSLATIONS))
    runs = [(locale, language) for locale in LOCALES for language in ("", "auto")]
    runs += [("C.UTF-8", language) for language in translations]
    for locale, language in runs:
        with tempfile.TemporaryDirectory() as work:
            data = os.path.join(work, "data")
            os.mkdir(data)
            for name, text in (("settings.dat", f"[Info]\nWindowTitle=Fleet\nLanguage={language}\n"),
                               ("text.dat", "Welcome."), ("install.dat", "[POST]\ninstall1=core,Core\n")):
                with open(os.path.join(data, name), "w") as out:
                    out.write(text)
            drawn, asked = icu_items_asked([os.path.join(folder, "setupcheck"), "--preview", work, data], locale)
        said = [line for line in drawn.stderr.splitlines() if not line.startswith("setupcheck: no program in ")]
        assert not said, f"{locale}, Language={language}: setupcheck said: {drawn.stderr}"
        missing = sorted(asked - set(items))
        if missing:
            print(f"under {locale}, Language={language}, ICU is asked for {missing}, which the shipped data lacks: "
                  "add them to packaging/icudata-keep.txt, each with its reason")
            failed = 1
    if not failed:
        print(f"ICU data: {len(items)} items, and no other asked for under {', '.join(LOCALES)}, in English, in "
              f"the user's language and in each of {len(translations)} translations")
    return failed


def main():
    checks = {"budget": budget, "libraries": libraries, "icu-data": icu_data, "icu-i18n": icu_i18n,
              "launchers": launchers}
    if len(sys.argv) < 3 or sys.argv[1] not in checks:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    return checks[sys.argv[1]](*sys.argv[2:])


if __name__ == "__main__":
    sys.exit(main())
