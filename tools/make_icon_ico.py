#!/usr/bin/env python3
"""Makes the Windows programs' icons, resources/windows/cyrusbeck.ico and cyrusbeck-steps.ico, from
the PNGs in resources/icons/: the 16, 32 and 48 pixel images stored as 32-bit bitmaps (the form every
Windows version reads), the 256 pixel one as its PNG (as Windows stores its large icons). Standard
library only; reads the 8-bit RGB or RGBA, non-interlaced PNGs that tools/make_icon.py writes."""
import struct
import sys
import zlib
from pathlib import Path

RESOURCES = Path(__file__).resolve().parent.parent / 'resources'


def read_png(path):
    data = path.read_bytes()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG file')
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f'{path}: only 8-bit RGB or RGBA non-interlaced PNGs are read')
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + channels]) + ((255,) if channels == 3 else ())
                     for x in range(width)])
        previous = line
    return width, height, rows


def bitmap_image(width, height, rows):
    # The bitmap's height counts the colour rows and the mask rows together; both run bottom-up.
    bitmap_header = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colours = b''.join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((width + 31) // 32) * 4
    mask = bytes(mask_stride * height)  # all opaque: transparency comes from the alpha channel
    return bitmap_header + colours + mask


def write_ico(path, images):
    """images: (size, bytes) pairs, smallest first."""
    directory = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b'', b''
    for size, image in images:
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(image), offset + len(data))
        data += image
    path.write_bytes(directory + entries + data)


if __name__ == '__main__':
    for name in ('cyrusbeck', 'cyrusbeck-steps'):
        images = []
        for size in (16, 32, 48):
            width, height, rows = read_png(RESOURCES / 'icons' / f'{name}-{size}.png')
            images.append((size, bitmap_image(width, height, rows)))
        images.append((256, (RESOURCES / 'icons' / f'{name}-256.png').read_bytes()))
        out = RESOURCES / 'windows' / f'{name}.ico'
        write_ico(out, images)
        print(out)
