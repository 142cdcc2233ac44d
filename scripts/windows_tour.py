#!/usr/bin/python3
"""Walks Setup.exe's typical run under Wine, on a virtual display with
openbox, in English and in Arabic (mirrored), and saves a picture of each
step; then the information page in a high-contrast scheme and at 150 % and
200 %: the pictures of docs/windows/.

usage (from the top of the tree): python3 -m scripts.windows_tour FOLDER WINEPREFIX OUTPUT_FOLDER
  FOLDER: Setup.exe's folder, unpacked from its zip (build-windows/windows-shipped/Setup-*);
  WINEPREFIX: made as Windows comes (tests/windows/wine_prefix.sh) where it is not there
"""

import os
import subprocess
import sys


def main():
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    # Absolute: Wine takes a relative prefix from the folder it is started in.
    folder, prefix, output = (os.path.abspath(argument) for argument in sys.argv[1:])
    if not os.path.isdir(prefix):
        subprocess.run([os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "windows",
                                     "wine_prefix.sh"), prefix], check=True)
    for module, case, pictures in (("e2e", "english", output), ("e2e", "arabic", os.path.join(output, "arabic")),
                                   ("looks", "high_contrast", output), ("looks", "scale_150", output),
                                   ("looks", "scale_200", output)):
        subprocess.run([sys.executable, "-m", f"tests.windows.{module}", case, "--folder", folder, "--prefix", prefix,
                        "--pictures", pictures], check=True)
    print(f"pictures in {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
