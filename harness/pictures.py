"""Pictures of the screen: PNG files written without a library to lean on,
and read back through ImageMagick."""

import struct
import subprocess
import zlib


def write_png(path, width, height, rgb):
    """An 8-bit RGB PNG of rows of width*3 bytes, with no library to lean on."""
    stride = width * 3
    raw = b"".join(b"\0" + rgb[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def read_png(path):
    """The pixels of a PNG as (width, height, [(r, g, b), ...]), through
    ImageMagick's plain dump."""
    out = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    identify = subprocess.run(["/usr/bin/identify", "-format", "%w %h", path], capture_output=True, text=True,
                              check=True)
    width, height = (int(v) for v in identify.stdout.split())
    return width, height, [tuple(out[i:i + 3]) for i in range(0, len(out), 3)]
