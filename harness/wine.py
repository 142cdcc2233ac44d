"""Setup.exe under Wine: the environment each run of it, and each of Wine's
own tools beside it, starts in."""


def wine_environment(base, prefix, **more):
    """base (a desktop's environment, or this process's) for a run in the
    Wine prefix: Wine's own messages off, and no installer of .NET or Gecko
    offered as the prefix is used; more on top."""
    return {**base, "WINEPREFIX": prefix, "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml=", **more}
