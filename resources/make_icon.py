#!/usr/bin/env python3
"""Draws the program icon (our own artwork): a green disc with a white note, as one 32x32
and two 16x16 images (the second a plainer small variant), 32-bit colour with alpha, and
writes them as zorvane.ico. Run again only when the artwork changes; the .ico is committed."""
import math
import struct
import sys


def draw(size, ring):
    px = []
    c = (size - 1) / 2.0
    r = size / 2.0 - 0.5
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x - c, y - c)
            if d > r:
                row.append((0, 0, 0, 0))
                continue
            # disc: green, darker towards the edge; optional light ring
            shade = 1.0 - 0.35 * (d / r)
            color = (int(40 * shade), int(170 * shade), int(90 * shade), 255)
            if ring and r - 1.6 < d <= r:
                color = (230, 255, 235, 255)
            row.append(color)
        px.append(row)
    # the note: a stem and a head, scaled to the size
    s = size / 32.0
    for y in range(int(7 * s), int(22 * s) + 1):
        for x in range(int(18 * s), int(20 * s) + 1):
            px[y][x] = (255, 255, 255, 255)
    for y in range(int(7 * s), int(10 * s) + 1):
        for x in range(int(18 * s), int(25 * s) + 1):
            px[y][x] = (255, 255, 255, 255)
    hx, hy, hr = 15 * s, 22 * s, 3.6 * s
    for y in range(size):
        for x in range(size):
            if ((x - hx) / 1.25) ** 2 + (y - hy) ** 2 <= hr * hr:
                px[y][x] = (255, 255, 255, 255)
    return px


def bmp_entry(px):
    size = len(px)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b''.join(bytes((b, g, r, a)) for row in reversed(px) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    andmask = b''
    for row in reversed(px):
        bits = 0
        out = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                out[x // 8] |= 0x80 >> (x % 8)
        andmask += bytes(out)
        del bits
    return header + xor + andmask


images = [draw(32, True), draw(16, True), draw(16, False)]
entries = [bmp_entry(p) for p in images]
out = struct.pack('<HHH', 0, 1, len(entries))
offset = 6 + 16 * len(entries)
for p, data in zip(images, entries):
    size = len(p)
    out += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
out += b''.join(entries)
open(sys.argv[1] if len(sys.argv) > 1 else 'zorvane.ico', 'wb').write(out)
