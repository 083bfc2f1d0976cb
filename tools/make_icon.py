#!/usr/bin/env python3
"""Draws the program's icon, resources/icon.png: a clipping window on a grid, a blue segment
crossing it and the segment's visible part in green. Standard library only."""
import struct
import zlib
from pathlib import Path

SIZE = 48
WHITE, GRID, AXIS = (255, 255, 255), (200, 200, 200), (255, 0, 0)
BLACK, BLUE, GREEN = (0, 0, 0), (0, 0, 255), (0, 128, 0)


def draw():
    px = [[WHITE] * SIZE for _ in range(SIZE)]

    def put(x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            px[y][x] = c

    def line(x0, y0, x1, y1, c, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(-(width // 2), width // 2 + 1):
                for dy in range(-(width // 2), width // 2 + 1):
                    put(x + dx, y + dy, c)

    for p in range(0, SIZE, 8):
        line(p, 0, p, SIZE - 1, GRID)
        line(0, p, SIZE - 1, p, GRID)
    line(24, 0, 24, SIZE - 1, AXIS)
    line(0, 24, SIZE - 1, 24, AXIS)
    left, top, right, bottom = 12, 14, 36, 34
    for a, b in (((left, top), (right, top)), ((right, top), (right, bottom)),
                 ((right, bottom), (left, bottom)), ((left, bottom), (left, top))):
        line(*a, *b, BLACK, 2)
    line(2, 44, 46, 4, BLUE, 3)
    # The part of the segment inside the window, found by hand for these numbers.
    line(12, 34, 34, 14, GREEN, 3)
    for x in range(SIZE):
        for y in range(SIZE):
            if x in (0, SIZE - 1) or y in (0, SIZE - 1):
                px[y][x] = BLACK
    return px


def write_png(path, pixels):
    raw = b''.join(b'\0' + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 2, 0, 0, 0)
    path.write_bytes(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
                     + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


if __name__ == '__main__':
    out = Path(__file__).resolve().parent.parent / 'resources' / 'icon.png'
    write_png(out, draw())
    print(out)
