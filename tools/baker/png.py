"""Finds the painted part of a PNG that rsvg-convert wrote (8 bits, not interlaced)."""

import struct
import zlib

SIGNATURE_SIZE = 8
RGBA = 6
NONE, SUB, UP, AVERAGE, PAETH = range(5)


def painted_bounds(data):
    """Returns left, top, right, bottom (the last two exclusive), or None if all is clear."""
    spans = [(y, len(row) - len(row.lstrip(b"\0")), len(row.rstrip(b"\0")))
             for y, row in enumerate(_alpha_rows(data)) if any(row)]
    if not spans:
        return None
    rows, lefts, rights = zip(*spans)
    return min(lefts), rows[0], max(rights), rows[-1] + 1


def _alpha_rows(data):
    chunks, offset = {}, SIGNATURE_SIZE
    while offset < len(data):
        size, kind = struct.unpack_from(">I4s", data, offset)
        chunks[kind] = chunks.get(kind, b"") + data[offset + 8:offset + 8 + size]
        offset += size + 12
    width, height, _, colour = struct.unpack_from(">IIBB", chunks[b"IHDR"])
    if colour != RGBA:
        yield from [b"\xff" * width] * height
        return
    # Filters work on each channel alone, so the colours need no decoding.
    pixels, stride, row = zlib.decompress(chunks[b"IDAT"]), 1 + 4 * width, bytes(width)
    for start in range(0, height * stride, stride):
        row = _unfilter(pixels[start], bytearray(pixels[start + 4:start + stride:4]), row)
        yield row


def _unfilter(kind, row, above):
    if kind == NONE or not (any(row) or any(above)):
        return row
    left = corner = 0
    for x, up in enumerate(above):
        if kind == SUB:
            guess = left
        elif kind == UP:
            guess = up
        elif kind == AVERAGE:
            guess = (left + up) // 2
        elif up == corner:
            guess = left
        else:
            guess = min(left, up, corner, key=lambda value: abs(left + up - corner - value))
        left = row[x] = (row[x] + guess) & 0xFF
        corner = up
    return row
