#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
"""Writes a C++ header with the pixels of 8-bit RGBA PNG pictures as ARGB32 arrays, for QImage.

Usage: png_pixels.py HEADER SIZE_NAME NAME=PICTURE.png [NAME=PICTURE.png ...]

The pictures are square and of one size, which the header names SIZE_NAME; each array holds
SIZE_NAME * SIZE_NAME pixels.

The window shows such pictures without reading an image file: Qt reads any image file through its
plugin loader, whose first use costs the window's start milliseconds. Only the Python standard library
is used; the PNG must be what rsvg-convert writes (8-bit RGBA, not interlaced).
"""

import struct
import sys
import zlib


def rgba_rows(path):
    with open(path, "rb") as png:
        data = png.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    offset, compressed, header = 8, b"", None
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        offset += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace != 0:
        sys.exit(f"{path}: not 8-bit RGBA without interlace")
    raw = zlib.decompress(compressed)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            upper_left = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - upper_left
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - upper_left), 2, upper_left))[2]
                line[x] = (line[x] + near) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    header_path, size_name = sys.argv[1], sys.argv[2]
    pictures = []
    for argument in sys.argv[3:]:
        name, path = argument.split("=", 1)
        width, height, rows = rgba_rows(path)
        pictures.append((name, path, width, height, rows))
    size = pictures[0][2]
    for name, path, width, height, _ in pictures:
        if width != size or height != size:
            sys.exit(f"{path}: {width}x{height}, not {size}x{size} like the others")
    out = ["// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware",
           "// Written by tools/make_icons.sh from the pictures' SVG files in resources/icons; do not edit.",
           "#pragma once", "", "#include <QtGlobal>", "",
           f"inline constexpr int {size_name} = {size};", ""]
    for name, _, _, _, rows in pictures:
        pixels = [f"0x{a:02x}{r:02x}{g:02x}{b:02x}" for row in rows
                  for r, g, b, a in zip(row[0::4], row[1::4], row[2::4], row[3::4])]
        out.append("// ARGB32, row by row from the top.")
        out.append(f"inline constexpr quint32 {name}[{size_name} * {size_name}] = {{")
        # Eight to a line, which keeps the lines inside the sources' width.
        for at in range(0, len(pixels), 8):
            out.append("    " + ", ".join(pixels[at:at + 8]) + ",")
        out.append("};")
        out.append("")
    with open(header_path, "w") as header:
        header.write("\n".join(out))

if __name__ == "__main__":
    main()
