#!/usr/bin/env python3
"""Writes the icon test files of this folder: icon files (.ico) with images of several
sizes and depths, and a 16-bit icon library (.icl, an NE module) that holds five of
them. make_modules.sh then links the icon files into the PE32 and PE32+ modules.

Every image has its own pattern (so a test can tell which entry was chosen), a
transparent triangle at its top right (so a flipped or unmasked image shows), and the
32-bit ones a band of half-transparent pixels.

Usage: python3 make_icons.py [FOLDER]   (default: the folder of this script)
"""
import os
import struct
import sys
import zlib


def colour(seed, x, y, w, h):
    return ((x * 255 // max(w - 1, 1)) ^ seed) & 255, (y * 255 // max(h - 1, 1)), (seed * 37 + x * 3) & 255


def transparent(x, y, w):
    return x > y + w // 2


def palette_for(bpp, seed):
    n = 1 << bpp
    return [((i * 53 + seed) & 255, (i * 97 + seed * 3) & 255, (i * 191) & 255) for i in range(n)]


def index_at(bpp, x, y):
    if bpp == 1:
        return (x // 4 + y // 4) % 2
    if bpp == 4:
        return (x // 2 + 3 * (y // 2)) % 16
    return (x * 8 + y * 3) % 256


def rows_bottom_up(h):
    return range(h - 1, -1, -1)


def pad4(row):
    return row + bytes((-len(row)) % 4)


def mask_bits(w, h, is_transparent):
    out = b""
    for y in rows_bottom_up(h):
        row = bytearray((w + 7) // 8)
        for x in range(w):
            if is_transparent(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        out += pad4(bytes(row))
    return out


def pack_indices(bpp, indices):
    row = bytearray((len(indices) * bpp + 7) // 8)
    per_byte = 8 // bpp
    for x, i in enumerate(indices):
        shift = 8 - bpp * (x % per_byte + 1)
        row[x // per_byte] |= i << shift
    return bytes(row)


def dib(w, h, bpp, seed, zero_alpha=False):
    """A DIB icon image: header, palette, colour rows and AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, bpp, 0, 0, 0, 0, 0, 0)
    pixels = b""
    palette = b""
    if bpp <= 8:
        for r, g, b in palette_for(bpp, seed):
            palette += bytes((b, g, r, 0))
        for y in rows_bottom_up(h):
            pixels += pad4(pack_indices(bpp, [index_at(bpp, x, y) for x in range(w)]))
    else:
        for y in rows_bottom_up(h):
            row = b""
            for x in range(w):
                r, g, b = colour(seed, x, y, w, h)
                if bpp == 24:
                    row += bytes((b, g, r))
                else:
                    a = 0 if transparent(x, y, w) else (128 if 4 <= y < 8 else 255)
                    row += bytes((b, g, r, 0 if zero_alpha else a))
            pixels += pad4(row)
    return header + palette + pixels + mask_bits(w, h, lambda x, y: transparent(x, y, w))


def png(w, h, seed):
    raw = b""
    block = 1 if w <= 64 else 16  # large images in blocks, so they compress well
    for y in range(h):
        raw += b"\0"
        for x in range(w):
            r, g, b = colour(seed, x // block * block, y // block * block, w, h)
            raw += bytes((r, g, b, 0 if transparent(x, y, w) else 255))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def not_png(w, h, seed):
    """Starts like a PNG and is not one."""
    return b"\x89PNG\r\n\x1a\n" + bytes((seed + i) & 255 for i in range(200))


# Each entry: (width, height, bits per pixel, data). The directory records what a real
# writer records: colour count for palette images, planes 1 and the bit count.
def entry(w, h, bpp, data):
    return (w, h, bpp, data)


ICONS = {
    # Exact size first, then the deepest colour among the 32 x 32 images: the 8-bit one.
    "exact_depths.ico": [entry(16, 16, 8, dib(16, 16, 8, 1)), entry(32, 32, 1, dib(32, 32, 1, 2)),
                         entry(32, 32, 4, dib(32, 32, 4, 3)), entry(32, 32, 8, dib(32, 32, 8, 4))],
    # The exact size wins over a deeper image of another size: the 24-bit one.
    "true_colour.ico": [entry(48, 48, 32, dib(48, 48, 32, 5)), entry(32, 32, 24, dib(32, 32, 24, 6))],
    # A 32-bit image with alpha beside a small one and a 256 x 256 PNG.
    "alpha.ico": [entry(16, 16, 4, dib(16, 16, 4, 7)), entry(32, 32, 32, dib(32, 32, 32, 8)),
                  entry(256, 256, 32, png(256, 256, 9))],
    # PNG-compressed entries only.
    "png_only.ico": [entry(16, 16, 32, png(16, 16, 10)), entry(32, 32, 32, png(32, 32, 11))],
    # The only 32 x 32 entry claims to be a PNG and is not: this icon cannot be shown.
    "broken_png.ico": [entry(16, 16, 4, dib(16, 16, 4, 12)), entry(32, 32, 32, not_png(32, 32, 13))],
    # No 32 x 32 image: the nearest size (24) is scaled, not the larger or deeper 48.
    "scaled.ico": [entry(48, 48, 32, dib(48, 48, 32, 14)), entry(24, 24, 8, dib(24, 24, 8, 15)),
                   entry(8, 8, 4, dib(8, 8, 4, 16))],
    # A monochrome icon whose transparency comes from its mask alone, and a 32-bit image
    # whose alpha is all zero (old writers): its mask gives the transparency.
    "mono.ico": [entry(32, 32, 1, dib(32, 32, 1, 17)), entry(16, 16, 32, dib(16, 16, 32, 18, zero_alpha=True))],
}

# The groups of the icon library, in this order: five, so the strip needs no scroll bar.
LIBRARY = ["exact_depths.ico", "true_colour.ico", "alpha.ico", "png_only.ico", "mono.ico"]


def directory_entry(w, h, bpp, size):
    colours = (1 << bpp) if bpp < 8 else 0
    return struct.pack("<BBBBHH", w & 255, h & 255, colours, 0, 1, bpp), size


def ico_file(entries):
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for w, h, bpp, data in entries:
        head, size = directory_entry(w, h, bpp, len(data))
        out += head + struct.pack("<II", size, offset)
        offset += len(data)
    return out + b"".join(e[3] for e in entries)


def ne_library(groups):
    """A 16-bit NE module with only a resource table: group icons 1..n (type 14) and
    their images (type 3), numbered from 1 in the order of the groups."""
    shift = 4
    images, group_data = [], []
    next_id = 1
    for name in groups:
        body = struct.pack("<HHH", 0, 1, len(ICONS[name]))
        for w, h, bpp, data in ICONS[name]:
            head, size = directory_entry(w, h, bpp, len(data))
            body += head + struct.pack("<IH", size, next_id)
            images.append((next_id, data))
            next_id += 1
        group_data.append(body)

    ne_offset = 0x40
    table_offset = 0x40  # relative to the NE header
    n_types = 2
    table_size = 2 + n_types * 8 + 12 * (len(images) + len(group_data)) + 2 + 1
    resident_offset = table_offset + table_size
    resident = b"\x07ICONLIB\0\0\0"
    data_start = ne_offset + resident_offset + len(resident)
    data_start = (data_start + (1 << shift) - 1) >> shift << shift

    blobs, placed = b"", []
    for data in [d for _, d in images] + group_data:
        pos = data_start + len(blobs)
        placed.append((pos >> shift, (len(data) + (1 << shift) - 1) >> shift))
        blobs += data + bytes((-len(data)) % (1 << shift))

    table = struct.pack("<H", shift)
    table += struct.pack("<HHI", 0x8003, len(images), 0)
    for (image_id, _), (off, length) in zip(images, placed):
        table += struct.pack("<HHHHHH", off, length, 0x1C30, 0x8000 | image_id, 0, 0)
    table += struct.pack("<HHI", 0x800E, len(group_data), 0)
    for g, (off, length) in enumerate(placed[len(images):]):
        table += struct.pack("<HHHHHH", off, length, 0x1C30, 0x8000 | (g + 1), 0, 0)
    table += struct.pack("<H", 0) + b"\0"
    assert len(table) == table_size

    header = bytearray(0x40)
    header[0:2] = b"NE"
    header[2] = 5
    struct.pack_into("<H", header, 0x04, resident_offset + len(resident))  # entry table
    struct.pack_into("<H", header, 0x0C, 0x8000)  # a library module
    struct.pack_into("<H", header, 0x22, 0x40)  # segment table (empty)
    struct.pack_into("<H", header, 0x24, table_offset)
    struct.pack_into("<H", header, 0x26, resident_offset)
    struct.pack_into("<H", header, 0x28, resident_offset + len(resident))
    struct.pack_into("<H", header, 0x2A, resident_offset + len(resident))
    struct.pack_into("<H", header, 0x32, shift)
    header[0x36] = 2  # Windows

    stub = bytearray(0x40)
    stub[0:2] = b"MZ"
    struct.pack_into("<I", stub, 0x3C, ne_offset)
    module = bytes(stub) + bytes(header) + table + resident
    return module + bytes(data_start - len(module)) + blobs


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, entries in ICONS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(ico_file(entries))
    with open(os.path.join(folder, "library.icl"), "wb") as f:
        f.write(ne_library(LIBRARY))


if __name__ == "__main__":
    main()
