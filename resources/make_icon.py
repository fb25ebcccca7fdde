#!/usr/bin/env python3
"""Draws the program icon Kelvane.ico (16 to 64 pixels, one image for each
size a display scale from 100% to 200% asks for, 32-bit with alpha):
a calculator body with a display strip and a grid of keys, the equals key
in orange. Run it again after changing the drawing; commit the .ico.
With --png FOLDER it draws the web page's icons instead (192 and 512
pixels, PNG): FOLDER/kelvane-192.png and kelvane-512.png."""
import struct
import sys
import zlib

BODY = (0x3a, 0x4a, 0x6b)
EDGE = (0x1e, 0x27, 0x3a)
DISPLAY = (0xd8, 0xf0, 0xd0)
DIGITS = (0x20, 0x40, 0x20)
KEY = (0xf2, 0xf2, 0xf2)
EQUALS = (0xf0, 0x8a, 0x24)


def draw(size):
    """Returns rows (top to bottom) of (r, g, b, a) pixels."""
    px = [[(0, 0, 0, 0)] * size for _ in range(size)]
    s = size / 32.0

    def rect(x0, y0, x1, y1, color):
        for y in range(int(round(y0 * s)), int(round(y1 * s))):
            for x in range(int(round(x0 * s)), int(round(x1 * s))):
                px[y][x] = color + (255,)

    rect(4, 1, 28, 31, EDGE)
    rect(5, 2, 27, 30, BODY)
    rect(7, 4, 25, 11, DISPLAY)
    if size >= 32:  # a few digit strokes in the display
        for x0 in (15, 19, 22):
            rect(x0, 6, x0 + 2, 9, DIGITS)
    for row in range(4):
        for col in range(3):
            x0 = 7 + col * 6
            y0 = 13 + row * 4
            rect(x0, y0, x0 + 5, y0 + 3, EQUALS if (row, col) == (3, 2) else KEY)
    return px


def dib(size):
    """BITMAPINFOHEADER, bottom-up BGRA pixels and the AND mask of one image."""
    rows = draw(size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b''.join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = b''
    for row in reversed(rows):
        bits = 0
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits |= 1 << (mask_stride * 8 - 1 - x)
        mask += bits.to_bytes(mask_stride, 'big')
    return header + pixels + mask


def png(size):
    """The image as a PNG file's bytes (8-bit RGBA)."""
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    raw = b''.join(b'\0' + bytes(c for pixel in row for c in pixel) for row in draw(size))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def main(path):
    sizes = (64, 48, 40, 32, 24, 20, 16)
    images = [dib(size) for size in sizes]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(sizes, images):
        out += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, 'wb') as f:
        f.write(out + b''.join(images))


if __name__ == '__main__':
    if len(sys.argv) == 3 and sys.argv[1] == '--png':
        for size in (192, 512):
            with open('%s/kelvane-%d.png' % (sys.argv[2], size), 'wb') as f:
                f.write(png(size))
    else:
        main(sys.argv[1] if len(sys.argv) > 1 else 'Kelvane.ico')
