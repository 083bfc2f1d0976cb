#!/usr/bin/env python3
"""Draws the program's icon: a clipping window on a grid, a blue segment crossing it and the
segment's visible part in green. Writes resources/icons/cyrusbeck-N.png in the desktop's usual
sizes (installed into the hicolor theme); the 48-pixel one is also the program's window icon and
the source of the Windows icon (tools/make_icon_ico.py). The step view's icon,
cyrusbeck-steps-N.png, is the same picture with one edge lit and its inner normal drawn, as the
step view shows an edge's step. Standard library only."""
import struct
import zlib
from pathlib import Path

DESIGN = 48  # the drawing is laid out on 48 pixels and scaled to each size
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
GRID_FROM = 32  # smaller icons leave the grid out: its lines would run together
WHITE, GRID, AXIS = (255, 255, 255), (200, 200, 200), (255, 0, 0)
BLACK, BLUE, GREEN = (0, 0, 0), (0, 0, 255), (0, 128, 0)
TEAL = (0, 150, 170)  # an entering edge in the step view


def draw(size, steps=False):
    px = [[WHITE] * size for _ in range(size)]
    scale = size / DESIGN

    def at(v):
        return round(v * scale)

    def put(x, y, c):
        if 0 <= x < size and 0 <= y < size:
            px[y][x] = c

    def line(x0, y0, x1, y1, c, width=1):
        """A line between design points, its width in design pixels too."""
        x0, y0, x1, y1 = at(x0), at(y0), at(x1), at(y1)
        width = max(1, round(width * scale))
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(-(width // 2), width // 2 + 1):
                for dy in range(-(width // 2), width // 2 + 1):
                    put(x + dx, y + dy, c)

    if size >= GRID_FROM:
        for p in range(0, DESIGN, 8):
            line(p, 0, p, DESIGN - 1, GRID)
            line(0, p, DESIGN - 1, p, GRID)
    line(24, 0, 24, DESIGN - 1, AXIS)
    line(0, 24, DESIGN - 1, 24, AXIS)
    left, top, right, bottom = 12, 14, 36, 34
    for a, b in (((left, top), (right, top)), ((right, top), (right, bottom)),
                 ((right, bottom), (left, bottom)), ((left, bottom), (left, top))):
        line(*a, *b, BLACK, 2)
    if steps:  # the left edge lit, its inner normal an arrow into the window
        line(left, top, left, bottom, TEAL, 4)
        line(left, 24, 22, 24, TEAL, 2)
        line(22, 24, 18, 20, TEAL, 2)
        line(22, 24, 18, 28, TEAL, 2)
    line(2, 44, 46, 4, BLUE, 3)
    # The part of the segment inside the window, found by hand for these numbers.
    line(12, 34, 34, 14, GREEN, 3)
    for x in range(size):
        for y in range(size):
            if x in (0, size - 1) or y in (0, size - 1):
                px[y][x] = BLACK
    return px


def write_png(path, pixels):
    raw = b''.join(b'\0' + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    header = struct.pack('>IIBBBBB', len(pixels[0]), len(pixels), 8, 2, 0, 0, 0)
    path.write_bytes(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
                     + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


if __name__ == '__main__':
    icons = Path(__file__).resolve().parent.parent / 'resources' / 'icons'
    icons.mkdir(exist_ok=True)
    for name, steps in (('cyrusbeck', False), ('cyrusbeck-steps', True)):
        for size in SIZES:
            out = icons / f'{name}-{size}.png'
            write_png(out, draw(size, steps))
            print(out)
