"""Baseline JPEG encoder (JFIF, 4:4:4, Huffman tables made for each picture)."""

import heapq
import struct

import numpy as np

# Base quantisation tables of the JPEG standard, scaled by quality.
_LUMA = [
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
]  # fmt: skip
_CHROMA = [
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
] + [99] * 32  # fmt: skip


def _zigzag():
    """Natural (row-major) index of each zig-zag position."""
    cells = sorted(
        ((r, c) for r in range(8) for c in range(8)),
        key=lambda rc: (rc[0] + rc[1], rc[0] if (rc[0] + rc[1]) % 2 else rc[1]),
    )
    return np.array([r * 8 + c for r, c in cells])


ZIGZAG = _zigzag()


def _quant_table(base, quality):
    scale = 5000 / quality if quality < 50 else 200 - 2 * quality
    return np.clip((np.array(base) * scale + 50) // 100, 1, 255).astype(np.int32)


def _dct_matrix():
    k = np.arange(8)
    m = np.cos((2 * k[None, :] + 1) * k[:, None] * np.pi / 16) * np.sqrt(2 / 8)
    m[0] /= np.sqrt(2)
    return m


def _blocks(plane):
    """(rows*cols, 8, 8) blocks of a plane padded to whole blocks by repeating its edge."""
    h, w = plane.shape
    padded = np.pad(plane, ((0, -h % 8), (0, -w % 8)), mode="edge")
    rows, cols = padded.shape[0] // 8, padded.shape[1] // 8
    return padded.reshape(rows, 8, cols, 8).swapaxes(1, 2).reshape(-1, 8, 8)


def _quantised(plane, table):
    d = _dct_matrix()
    coeffs = (d @ (_blocks(plane) - 128.0) @ d.T).reshape(-1, 64)
    # Baseline coding holds AC values of at most 10 bits.
    return np.clip(np.rint(coeffs / table), -1023, 1023).astype(np.int32)[:, ZIGZAG]


def _magnitude(values):
    """JPEG size category and the amplitude bits of each value."""
    size = np.zeros(values.shape, np.int32)
    mag = np.abs(values)
    while (mag >> size).any():
        size += (mag >> size) > 0
    bits = np.where(values < 0, values + (1 << size) - 1, values)
    return size, bits


def _symbols(coeffs, components):
    """Every Huffman symbol in scan order as (component, kind 0 = DC / 1 = AC, symbol, extra bits, size).

    `coeffs` holds the blocks interleaved in scan order; `components[i]` is block i's component.
    """
    count = len(coeffs)
    dc = coeffs[:, 0].copy()
    for comp in np.unique(components):
        sel = components == comp
        dc[sel] = np.diff(coeffs[sel, 0], prepend=0)
    dc_size, dc_bits = _magnitude(dc)

    block, pos = np.nonzero(coeffs[:, 1:])
    pos = pos + 1
    value = coeffs[block, pos]
    first = np.r_[True, block[1:] != block[:-1]] if len(block) else np.zeros(0, bool)
    prev = np.where(first, 0, np.r_[0, pos[:-1]])
    run = pos - prev - 1
    ac_size, ac_bits = _magnitude(value)

    zrl_count = run // 16
    zrl_block = np.repeat(block, zrl_count)
    zrl_pos = np.repeat(pos, zrl_count) - 0.5  # just before the coefficient they precede
    last = np.zeros(count, np.int64)
    np.maximum.at(last, block, pos)
    eob_block = np.nonzero(last < 63)[0]

    order_block = np.concatenate([np.arange(count), block, zrl_block, eob_block])
    order_pos = np.concatenate([np.zeros(count), pos, zrl_pos, np.full(len(eob_block), 64.0)])
    kind = np.concatenate([np.zeros(count), np.ones(len(block) + len(zrl_block) + len(eob_block))])
    symbol = np.concatenate(
        [dc_size, ((run % 16) << 4) | ac_size, np.full(len(zrl_block), 0xF0), np.zeros(len(eob_block))]
    )
    extra = np.concatenate([dc_bits, ac_bits, np.zeros(len(zrl_block) + len(eob_block))])
    extra_len = np.concatenate([dc_size, ac_size, np.zeros(len(zrl_block) + len(eob_block))])
    order = np.lexsort((order_pos, order_block))
    comp = components[order_block[order]]
    return (comp, *(a[order].astype(np.int64) for a in (kind, symbol, extra, extra_len)))


def _code_lengths(freq):
    """Huffman code lengths of at most 16 bits for the symbols with nonzero frequency.

    A reserved symbol of frequency 1 keeps any code from being all ones, which JPEG forbids.
    """
    heap = [(f, i, [s]) for i, (s, f) in enumerate(sorted(freq.items()))]
    heap.append((1, len(heap), [None]))
    heapq.heapify(heap)
    lengths = {s: 0 for s in freq}
    lengths[None] = 0
    tie = len(heap)
    while len(heap) > 1:
        f1, _, s1 = heapq.heappop(heap)
        f2, _, s2 = heapq.heappop(heap)
        for s in s1 + s2:
            lengths[s] += 1
        heapq.heappush(heap, (f1 + f2, tie, s1 + s2))
        tie += 1
    counts = [0] * (max(17, max(lengths.values()) + 1))
    for n in lengths.values():
        counts[n] += 1
    # Limit to 16 bits (the standard's procedure): move pairs of long codes up the tree.
    for n in range(len(counts) - 1, 16, -1):
        while counts[n] > 0:
            j = n - 2
            while counts[j] == 0:
                j -= 1
            counts[n] -= 2
            counts[n - 1] += 1
            counts[j + 1] += 2
            counts[j] -= 1
    # Hand the lengths back out, shortest to the most frequent; the reserved symbol takes a longest one.
    ranked = sorted(freq, key=lambda s: (-freq[s], s))
    result, n = {}, 1
    for s in ranked:
        while counts[n] == 0:
            n += 1
        result[s] = n
        counts[n] -= 1
    return result


def _huffman_table(freq):
    """(BITS, HUFFVAL, {symbol: (code, length)}) for one table."""
    lengths = _code_lengths(freq)
    values = sorted(lengths, key=lambda s: (lengths[s], s))
    bits = [sum(1 for s in values if lengths[s] == n) for n in range(1, 17)]
    codes, code, prev_len = {}, 0, 0
    for s in values:
        code <<= lengths[s] - prev_len
        prev_len = lengths[s]
        codes[s] = (code, lengths[s])
        code += 1
    return bits, values, codes


def _pack_bits(codes, lengths):
    """The entropy-coded segment: codes MSB first, padded with ones, 0xFF bytes stuffed."""
    total = int(lengths.sum())
    start = np.repeat(np.cumsum(lengths) - lengths, lengths)
    shift = np.repeat(lengths, lengths) - 1 - (np.arange(total) - start)
    bitstream = (np.repeat(codes, lengths) >> shift) & 1
    bitstream = np.concatenate([bitstream, np.ones(-total % 8, np.int64)])
    data = np.packbits(bitstream.astype(np.uint8))
    ff = np.nonzero(data == 0xFF)[0]
    return np.insert(data, ff + 1, 0).tobytes()


def _segment(marker, body):
    return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body


def encode(rgb, quality=92):
    """JPEG bytes for a (height, width, 3) uint8 array."""
    height, width, _ = rgb.shape
    if not (0 < width < 65536 and 0 < height < 65536):
        raise ValueError("picture too large for JPEG")
    r, g, b = (rgb[..., i].astype(np.float64) for i in range(3))
    planes = [
        0.299 * r + 0.587 * g + 0.114 * b,
        128 - 0.168736 * r - 0.331264 * g + 0.5 * b,
        128 + 0.5 * r - 0.418688 * g - 0.081312 * b,
    ]
    tables = [_quant_table(_LUMA, quality), _quant_table(_CHROMA, quality)]
    per_plane = [_quantised(p, tables[min(i, 1)]) for i, p in enumerate(planes)]
    blocks = len(per_plane[0])
    coeffs = np.stack(per_plane, axis=1).reshape(blocks * 3, 64)  # one Y, Cb, Cr block per MCU
    components = np.tile(np.arange(3), blocks)

    comp, kind, symbol, extra, extra_len = _symbols(coeffs, components)
    table_of = np.where(comp == 0, 0, 1) * 2 + kind  # 0 luma DC, 1 luma AC, 2 chroma DC, 3 chroma AC
    huffman = []
    for t in range(4):
        used, freq = np.unique(symbol[table_of == t], return_counts=True)
        huffman.append(_huffman_table(dict(zip(used.tolist(), freq.tolist()))))
    code_lut = np.zeros((4, 256), np.int64)
    len_lut = np.zeros((4, 256), np.int64)
    for t, (_, _, codes) in enumerate(huffman):
        for s, (c, n) in codes.items():
            code_lut[t, s], len_lut[t, s] = c, n
    # Each symbol's code is followed by its extra bits.
    codes = np.stack([code_lut[table_of, symbol], extra], axis=1).reshape(-1)
    lengths = np.stack([len_lut[table_of, symbol], extra_len], axis=1).reshape(-1)
    keep = lengths > 0
    scan = _pack_bits(codes[keep], lengths[keep])

    out = bytearray(b"\xff\xd8")
    out += _segment(0xE0, b"JFIF\0\x01\x01\x00" + struct.pack(">HHBB", 1, 1, 0, 0))
    for t, table in enumerate(tables):
        out += _segment(0xDB, bytes([t]) + bytes(table[ZIGZAG].tolist()))
    components_spec = bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1])  # id, 1x1 sampling, quantisation table
    out += _segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) + components_spec)
    for t, (bits, values, _) in enumerate(huffman):
        out += _segment(0xC4, bytes([(t % 2) << 4 | t // 2]) + bytes(bits) + bytes(values))
    out += _segment(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    out += scan + b"\xff\xd9"
    return bytes(out)
