#!/usr/bin/env python3
"""Marks an encoded loop's wrap-around context as padding, so gapless decoders play only the loop.

Usage: mp3loop.py FILE.mp3 SAMPLES

FILE.mp3 was encoded from the loop with its last SAMPLES samples put before it and its first SAMPLES
samples after it. The encoder then sees the loop's real neighbours at both ends, so the first and
last frames carry no edge artefacts (the tick an encoder leaves where a loop meets silence). The
LAME tag's encoder delay and padding grow by SAMPLES each, and its CRC is renewed, so a decoder
that reads the tag (libmpg123, as SDL2_mixer uses) skips the context again."""
import sys


def crc16(data):
    """CRC-16/ARC, as the LAME tag's own checksum."""
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def main():
    path, extra = sys.argv[1], int(sys.argv[2])
    data = bytearray(open(path, "rb").read())
    info = data.find(b"Info", 0, 200)
    lame = data.find(b"LAME", info, info + 200) if info >= 0 else -1
    if info < 0 or lame < 0:
        sys.exit(f"mp3loop: {path} has no LAME tag")
    field = lame + 21
    delay = (data[field] << 4) | (data[field + 1] >> 4)
    padding = ((data[field + 1] & 0x0F) << 8) | data[field + 2]
    delay += extra
    padding += extra
    if delay > 0xFFF or padding > 0xFFF:
        sys.exit(f"mp3loop: {extra} samples of context do not fit the tag (delay {delay}, padding {padding})")
    data[field] = delay >> 4
    data[field + 1] = ((delay & 0x0F) << 4) | (padding >> 8)
    data[field + 2] = padding & 0xFF
    crc_at = lame + 34
    crc = crc16(data[0:crc_at])
    data[crc_at] = crc >> 8
    data[crc_at + 1] = crc & 0xFF
    open(path, "wb").write(data)


if __name__ == "__main__":
    main()
