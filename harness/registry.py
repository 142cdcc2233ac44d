"""The desktops by name, as harness/desktops.txt lists them: the one list
that CMake, the cases, the tour and the benchmarks read."""

import importlib
import os

LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "desktops.txt")


def entries():
    """(name, "module:class", arguments) for each desktop, in the list's order."""
    with open(LIST) as lines:
        words = [line.split() for line in lines if line.strip() and not line.lstrip().startswith("#")]
    return [(name, where, arguments) for name, where, *arguments in words]


def names():
    return [name for name, _, _ in entries()]


def make_desktop(name, screen=(1024, 768), scale=1, **options):
    """The desktop of that name, not yet started (use it in a with block)."""
    for entry, where, arguments in entries():
        if entry == name:
            module, cls = where.split(":")
            return getattr(importlib.import_module(module), cls)(name, *arguments, screen=screen, scale=scale,
                                                                 **options)
    raise ValueError(f"no desktop named {name!r} in {LIST}: {', '.join(names())}")
