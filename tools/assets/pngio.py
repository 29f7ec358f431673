"""PNG reading and writing for the asset build: 8-bit RGB and RGBA, not interlaced.

That is everything rsvg-convert (through cairo) writes, and everything the build writes itself.
"""

import struct
import zlib

import numpy as np

SIGNATURE = b"\x89PNG\r\n\x1a\n"
_CHANNELS = {2: 3, 6: 4}  # PNG colour type -> channels


class PngError(ValueError):
    pass


def _chunks(data):
    if not data.startswith(SIGNATURE):
        raise PngError("not a PNG file")
    pos = len(SIGNATURE)
    while pos + 12 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        if len(body) != length:
            raise PngError("truncated chunk")
        yield kind, body
        if kind == b"IEND":
            return
        pos += 12 + length
    raise PngError("no IEND chunk")


def _header(body):
    if len(body) != 13:
        raise PngError("bad IHDR")
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
    if width == 0 or height == 0:
        raise PngError("empty image")
    if depth != 8 or colour not in _CHANNELS or interlace != 0:
        raise PngError(f"unsupported PNG (bit depth {depth}, colour type {colour}, interlace {interlace})")
    return width, height, _CHANNELS[colour]


def size(path):
    """(width, height) of a PNG file, from its header alone."""
    with open(path, "rb") as f:
        head = f.read(33)
    if not head.startswith(SIGNATURE) or head[12:16] != b"IHDR":
        raise PngError("not a PNG file")
    width, height = struct.unpack(">II", head[16:24])
    return width, height


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = np.abs(p - a), np.abs(p - b), np.abs(p - c)
    return np.where((pa <= pb) & (pa <= pc), a, np.where(pb <= pc, b, c))


def _unfilter(raw, width, height, channels):
    """Undoes the per-row filters.

    A byte depends on its left, upper and upper-left neighbours, so all bytes on one anti-diagonal
    (x + y constant) can be reconstructed together: the image is sheared so that those diagonals become
    columns, and the columns are solved left to right.
    """
    stride = width * channels + 1
    rows = np.frombuffer(raw, np.uint8)
    if rows.size != stride * height:
        raise PngError("image data has the wrong length")
    rows = rows.reshape(height, stride)
    kinds = rows[:, 0].astype(np.int16)
    if kinds.max() > 4:
        raise PngError("unknown row filter")
    filtered = rows[:, 1:].reshape(height, width, channels)

    diagonals = width + height - 1
    ys = np.arange(height)
    sheared_in = np.zeros((height, diagonals + 1, channels), np.uint8)
    sheared_in[ys[:, None], ys[:, None] + np.arange(width)[None, :]] = filtered
    # Column 0 of `out` stands for "left of the image": it stays zero.
    out = np.zeros((height + 1, diagonals + 1, channels), np.uint8)
    for k in range(diagonals):
        lo, hi = max(0, k - width + 1), min(height - 1, k)
        kind = kinds[lo : hi + 1, None]
        a = out[lo + 1 : hi + 2, k].astype(np.int16)  # left: same row, previous diagonal
        b = out[lo : hi + 1, k].astype(np.int16)  # up: previous row, previous diagonal
        c = out[lo : hi + 1, k - 1].astype(np.int16) if k > 0 else np.zeros_like(a)
        predicted = np.select(
            [kind == 1, kind == 2, kind == 3, kind == 4], [a, b, (a + b) >> 1, _paeth(a, b, c)], 0
        )
        out[lo + 1 : hi + 2, k + 1] = (sheared_in[lo : hi + 1, k] + predicted) & 0xFF
    return out[1 + ys[:, None], 1 + ys[:, None] + np.arange(width)[None, :]]


def read(path):
    """The pixels of a PNG file as a (height, width, channels) uint8 array."""
    with open(path, "rb") as f:
        data = f.read()
    header, idat = None, []
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            header = _header(body)
        elif kind == b"IDAT":
            idat.append(body)
    if header is None or not idat:
        raise PngError("no image data")
    try:
        raw = zlib.decompress(b"".join(idat))
    except zlib.error as e:
        raise PngError(f"corrupt image data ({e})") from e
    return _unfilter(raw, *header)


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def encode(pixels):
    """PNG bytes for a (height, width, 3 or 4) uint8 array."""
    height, width, channels = pixels.shape
    colour = {3: 2, 4: 6}[channels]
    rows = np.zeros((height, width * channels + 1), np.uint8)  # filter byte 0 on every row
    rows[:, 1:] = pixels.reshape(height, width * channels)
    header = struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)
    return (
        SIGNATURE
        + _chunk(b"IHDR", header)
        + _chunk(b"IDAT", zlib.compress(rows.tobytes(), 6))
        + _chunk(b"IEND", b"")
    )


def write(path, pixels):
    with open(path, "wb") as f:
        f.write(encode(pixels))
