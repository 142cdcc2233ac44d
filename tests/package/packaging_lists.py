"""The packaging lists (packaging/*.txt) as the Python checks read them.

  listed(name)         the first word of each line of packaging/<name>
  runtime_files()      the files packaging/runtime-libraries.txt carries,
                       as paths under lib/ ("runtime/libc.so.6")
  from_the_machine()   a regex that a library's file name matches when
                       packaging/from-the-machine.txt lists it
  loaded_by_drivers()  a regex that matches the GL drivers among them, whose
                       own libraries come from the machine with them

The regexes are to be searched (re.search), as CMake matches the same
patterns when the folder is bundled.
"""

import os
import re

_PACKAGING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging")
# What a reason in from-the-machine.txt ends with to mark a GL driver.
_DRIVER_MARK = "with every library it loads"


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


def runtime_files():
    """The files packaging/runtime-libraries.txt names, each as its path
    under the folder's lib/."""
    return [f"{folder}/{rest.split()[0]}" for folder, rest in _entries("runtime-libraries.txt")]


def from_the_machine():
    """A compiled regex matching the file name of any library
    packaging/from-the-machine.txt lists."""
    return _any_of(listed("from-the-machine.txt"))


def loaded_by_drivers():
    """A compiled regex matching the file names of the GL drivers that
    packaging/from-the-machine.txt lists with every library they load."""
    drivers = [word for word, reason in _entries("from-the-machine.txt") if reason.endswith(_DRIVER_MARK)]
    if not drivers:
        raise ValueError(f"packaging/from-the-machine.txt marks no driver (a reason ending \"{_DRIVER_MARK}\")")
    return _any_of(drivers)
