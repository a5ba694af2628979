#!/usr/bin/env python3
"""The installed browser game's icons, drawn from the game's own icon (GameIcon.png).

    make_icons.py GameIcon.png OUT_DIR BACKGROUND_HEX

Writes icon-512.png, icon-192.png and icon-180.png (the sizes browsers and home screens ask for):
the icon centred on a square of the theme colour with a margin, so that a launcher's mask (a
circle, a rounded square) never cuts into it, then scaled down by averaging. Standard library only.
"""
import struct
import sys
import zlib

SIZES = (512, 192, 180)
# The icon's share of the square: the rest is the margin a maskable icon keeps.
ICON_SHARE = 0.8


def read_png(path):
    """(width, height, RGBA bytes) of an 8-bit RGBA or RGB PNG, not interlaced."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise SystemExit(f"{path}: only 8-bit RGB or RGBA, not interlaced")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    out = bytearray(height * stride)
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        out[y * stride:(y + 1) * stride] = line
        previous = line
    if channels == 3:
        rgba = bytearray(width * height * 4)
        rgba[0::4], rgba[1::4], rgba[2::4] = out[0::3], out[1::3], out[2::3]
        rgba[3::4] = b"\xff" * (width * height)
        out = rgba
    return width, height, out


def write_png(path, size, rgba):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    stride = size * 4
    raw = b"".join(b"\0" + bytes(rgba[y * stride:(y + 1) * stride]) for y in range(size))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def sample(width, height, rgba, size):
    """The picture scaled to size x size by averaging the source pixels each target pixel covers."""
    out = bytearray(size * size * 4)
    for ty in range(size):
        y0, y1 = ty * height // size, max(ty * height // size + 1, (ty + 1) * height // size)
        for tx in range(size):
            x0, x1 = tx * width // size, max(tx * width // size + 1, (tx + 1) * width // size)
            sums = [0, 0, 0, 0]
            for y in range(y0, y1):
                row = y * width * 4
                for x in range(x0, x1):
                    i = row + x * 4
                    a = rgba[i + 3]
                    sums[0] += rgba[i] * a
                    sums[1] += rgba[i + 1] * a
                    sums[2] += rgba[i + 2] * a
                    sums[3] += a
            n = (y1 - y0) * (x1 - x0)
            o = (ty * size + tx) * 4
            if sums[3]:
                out[o:o + 3] = bytes(min(255, round(s / sums[3])) for s in sums[:3])
            out[o + 3] = round(sums[3] / n)
    return out


def on_background(width, height, rgba, side, background):
    """The icon centred on a side x side square of the background colour, its share of the side wide."""
    inner = round(side * ICON_SHARE)
    icon = sample(width, height, rgba, inner) if (width, height) != (inner, inner) else rgba
    out = bytearray(bytes(background) + b"\xff") * (side * side)
    margin = (side - inner) // 2
    for y in range(inner):
        for x in range(inner):
            i = (y * inner + x) * 4
            a = icon[i + 3]
            o = ((y + margin) * side + x + margin) * 4
            for c in range(3):
                out[o + c] = (icon[i + c] * a + out[o + c] * (255 - a) + 127) // 255
    return out


def main():
    source, out_dir, colour = sys.argv[1:4]
    background = bytes.fromhex(colour.lstrip("#"))
    width, height, rgba = read_png(source)
    largest = on_background(width, height, rgba, SIZES[0], background)
    for side in SIZES:
        picture = largest if side == SIZES[0] else sample(SIZES[0], SIZES[0], largest, side)
        write_png(f"{out_dir}/icon-{side}.png", side, picture)


if __name__ == "__main__":
    main()
