#!/usr/bin/env python3
"""Writes the BMP fixtures in bmp/: one small picture stored in every kind of BMP the
decoder reads, each beside a PNG of the pixels it must give. The BMP bytes are laid out
here by hand, from the format's documentation, so the decoder is not tested against itself.

Run from this folder: python3 make_bmp_fixtures.py
Check against an independent reader (ImageMagick), which must print nothing:
  for b in bmp/*.bmp; do cmp <(convert "$b" rgb:-) <(convert "${b%.bmp}.png" rgb:-) || echo "$b"; done
"""
import struct
import zlib

W, H = 7, 5  # odd width, so that rows carry padding

PALETTE = [  # (r, g, b), 16 colours
    (0, 0, 0), (255, 255, 255), (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0),
    (0, 255, 255), (255, 0, 255), (128, 0, 0), (0, 128, 0), (0, 0, 128), (128, 128, 0),
    (0, 128, 128), (128, 0, 128), (192, 192, 192), (64, 32, 16),
]


def index(x, y, colours):
    return (x + 3 * y) % colours


def rgb_pixel(x, y):  # a full-colour picture: every pixel different
    return (x * 36 + 3, y * 60 + 7, (x * 23 + y * 41) % 256)


def png(path, pixels):
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def pad(row):
    return row + b"\0" * (-len(row) % 4)


def pack_bits(indices, bits):
    out, acc, n = bytearray(), 0, 0
    for i in indices:
        acc = (acc << bits) | i
        n += bits
        if n == 8:
            out.append(acc)
            acc, n = 0, 0
    if n:
        out.append(acc << (8 - n))
    return bytes(out)


def info_header(size, bits, compression, image_size=0, colours=0, height=H, masks=None):
    h = struct.pack("<IiiHHIIiiII", size, W, height, 1, bits, compression, image_size, 2835, 2835, colours, 0)
    if size > 40:
        m = list(masks or (0, 0, 0, 0)) + [0] * 4
        h += struct.pack("<IIII", *m[:4])[: size - 40]
        h += b"\0" * (size - len(h))
    return h


def bmp(path, header, table, data, off_bits=None):
    off = 14 + len(header) + len(table) if off_bits is None else off_bits
    body = header + table
    body += b"\0" * (off - 14 - len(body))
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 14 + len(body) + len(data), 0, 0, off) + body + data)


def quad_table(colours):
    return b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE[:colours])


def indexed_rows(bits, colours, top_down=False):
    rows = [pad(pack_bits([index(x, y, colours) for x in range(W)], bits)) for y in range(H)]
    return b"".join(rows if top_down else reversed(rows))


def expected_indexed(colours):
    return [[PALETTE[index(x, y, colours)] for x in range(W)] for y in range(H)]


def scale(v, bits):
    top = (1 << bits) - 1
    return (v * 255 + top // 2) // top


def main():
    full = [[rgb_pixel(x, y) for x in range(W)] for y in range(H)]
    rows24 = [pad(bytes(c for x in range(W) for c in reversed(rgb_pixel(x, y)))) for y in range(H)]

    # Palette pictures, info header.
    for bits, colours in ((1, 2), (4, 16), (8, 16)):
        name = f"bmp/info_{bits}bit"
        bmp(name + ".bmp", info_header(40, bits, 0, colours=colours if bits == 8 else 0),
            quad_table(colours), indexed_rows(bits, colours))
        png(name + ".png", expected_indexed(colours))

    # OS/2 core header (12 bytes, 16-bit sizes, 3-byte table entries): 8 and 24 bits.
    core8 = struct.pack("<IHHHH", 12, W, H, 1, 8)
    table = b"".join(bytes((b, g, r)) for r, g, b in PALETTE[:16]) + b"\0" * 3 * 240
    bmp("bmp/core_8bit.bmp", core8, table, indexed_rows(8, 16))
    png("bmp/core_8bit.png", expected_indexed(16))
    bmp("bmp/core_24bit.bmp", struct.pack("<IHHHH", 12, W, H, 1, 24), b"", b"".join(reversed(rows24)))
    png("bmp/core_24bit.png", full)

    # OS/2 2.x header (64 bytes), 4 bits.
    os2 = struct.pack("<I", 64) + info_header(40, 4, 0)[4:] + b"\0" * 24
    bmp("bmp/os2_4bit.bmp", os2, quad_table(16), indexed_rows(4, 16))
    png("bmp/os2_4bit.png", expected_indexed(16))

    # 24 bits bottom-up and top-down.
    bmp("bmp/info_24bit.bmp", info_header(40, 24, 0), b"", b"".join(reversed(rows24)))
    png("bmp/info_24bit.png", full)
    bmp("bmp/topdown_24bit.bmp", info_header(40, 24, 0, height=-H), b"", b"".join(rows24))
    png("bmp/topdown_24bit.png", full)

    # 32 bits without masks (blue, green, red, unused).
    rows32 = [bytes(c for x in range(W) for c in (*reversed(rgb_pixel(x, y)), 0x77)) for y in range(H)]
    bmp("bmp/info_32bit.bmp", info_header(40, 32, 0), b"", b"".join(reversed(rows32)))
    png("bmp/info_32bit.png", full)

    # 32-bit bit fields in another order (red in the low byte), masks after a 40-byte header.
    rows = [b"".join(struct.pack("<I", r | g << 8 | b << 16 | 0xEE << 24)
                     for r, g, b in (rgb_pixel(x, y) for x in range(W))) for y in range(H)]
    bmp("bmp/bitfields_32bit.bmp", info_header(40, 32, 3), struct.pack("<III", 0xFF, 0xFF00, 0xFF0000),
        b"".join(reversed(rows)))
    png("bmp/bitfields_32bit.png", full)

    # 16 bits: the default 5-5-5, and 5-6-5 bit fields in a v5 header (masks inside it).
    def rows16(rshift, gbits, gshift):
        out = []
        for y in range(H):
            row = b""
            for x in range(W):
                r, g, b = rgb_pixel(x, y)
                row += struct.pack("<H", (r >> 3) << rshift | (g >> (8 - gbits)) << gshift | b >> 3)
            out.append(pad(row))
        return b"".join(reversed(out))
    def expected16(gbits):
        return [[(scale(r >> 3, 5), scale(g >> (8 - gbits), gbits), scale(b >> 3, 5))
                 for r, g, b in (rgb_pixel(x, y) for x in range(W))] for y in range(H)]
    bmp("bmp/info_16bit.bmp", info_header(40, 16, 0), b"", rows16(10, 5, 5))
    png("bmp/info_16bit.png", expected16(5))
    bmp("bmp/v5_565.bmp", info_header(124, 16, 3, masks=(0xF800, 0x07E0, 0x001F, 0)), b"", rows16(11, 6, 5))
    png("bmp/v5_565.png", expected16(6))

    # v4 header, 32 bits with an alpha mask: alpha is dropped.
    rows = [b"".join(struct.pack("<I", a << 24 | r << 16 | g << 8 | b)
                     for (r, g, b), a in ((rgb_pixel(x, y), 40 * x) for x in range(W))) for y in range(H)]
    bmp("bmp/v4_alpha_32bit.bmp", info_header(108, 32, 3, masks=(0xFF0000, 0xFF00, 0xFF, 0xFF000000)),
        b"", b"".join(reversed(rows)))
    png("bmp/v4_alpha_32bit.png", full)

    # RLE8: runs, an absolute run of odd length (padded), a delta, end of line and of picture.
    # Rows from the bottom: row 4 (bottom) = run of 7 x colour 2;
    # row 3 = absolute 3,4,5 then run 4 x 6; row 2 = run 2 x 7, delta (3, 1) to row 1 x 5,
    # run 2 x 8; row 0 (top) = run 7 x 9. Pixels skipped by the delta stay black.
    rle = bytes([7, 2, 0, 0,
                 0, 3, 3, 4, 5, 0, 4, 6, 0, 0,
                 2, 7, 0, 2, 3, 1, 2, 8, 0, 0,
                 7, 9, 0, 1])
    bmp("bmp/rle8.bmp", info_header(40, 8, 1, image_size=len(rle), colours=16), quad_table(16), rle)
    black = PALETTE[0]
    p = lambda i: PALETTE[i]
    picture = [[p(9)] * 7,
               [black] * 5 + [p(8)] * 2,
               [p(7)] * 2 + [black] * 5,
               [p(3), p(4), p(5)] + [p(6)] * 4,
               [p(2)] * 7]
    png("bmp/rle8.png", picture)

    # RLE4: alternating runs, an absolute run of 5 nibbles (3 bytes, padded to 4), a missing
    # final end of line before the end of picture.
    rle = bytes([7, 0x12, 0, 0,
                 0, 5, 0x34, 0x56, 0x70, 0, 2, 0x89, 0, 0,
                 7, 0xAB, 0, 0,
                 7, 0xCD, 0, 0,
                 7, 0xEF, 0, 1])
    bmp("bmp/rle4.bmp", info_header(40, 4, 2, image_size=len(rle)), quad_table(16), rle)
    alt = lambda a, b: [p(a if i % 2 == 0 else b) for i in range(7)]
    picture = [alt(14, 15), alt(12, 13), alt(10, 11),
               [p(3), p(4), p(5), p(6), p(7), p(8), p(9)], alt(1, 2)]
    png("bmp/rle4.png", picture)


main()
