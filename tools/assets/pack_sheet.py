#!/usr/bin/env python3
"""Packs rasterised frames into one sheet texture (PNG) and writes the sheet's index (XML plist).

usage: pack_sheet.py --texture NAME.tvz --png OUT.png --plist OUT.plist FRAME.png...

A frame is named after its file: "titlenew.png" is frame "titlenew.png". The index lists each frame's
rectangle in texture pixels; "texture" names the sealed archive that the game opens, "scale" is the
number of texture pixels per design unit.
"""

import argparse
import math
import os
import plistlib
import subprocess
import tempfile
import urllib.parse
from xml.sax.saxutils import quoteattr

import numpy as np

import pngio
from common import AssetError, run_main, write_atomic

PADDING = 2
MAX_SIDE = 8192  # what the GL renderers we run on accept for one texture


def _skyline(sizes, order, width, padding):
    """Places the frames in `order` bottom-left on a skyline of the given width.

    Returns their corners and the height used. Each frame claims `padding` more on its right and lower
    side; the texture's own edges need none, hence the extra `padding` of room on the right.
    """
    skyline = [(0, 0, width + padding)]  # segments (x, y, length), left to right, covering the width
    corners = [None] * len(sizes)
    for i in order:
        w, h = sizes[i][0] + padding, sizes[i][1] + padding
        best = None
        for start, (x, _, _) in enumerate(skyline):
            if x + w > width + padding:
                break
            top, j = 0, start
            while skyline[j][0] < x + w:
                top = max(top, skyline[j][1])
                j += 1
                if j == len(skyline):
                    break
            if best is None or (top + h, x) < (best[1] + h, best[0]):
                best = (x, top)
        if best is None:
            return None, None
        x, top = best
        corners[i] = best
        # Replace the covered part of the skyline by the frame's lower edge.
        updated = []
        for sx, sy, sl in skyline:
            if sx + sl <= x or sx >= x + w:
                updated.append((sx, sy, sl))
                continue
            if sx < x:
                updated.append((sx, sy, x - sx))
            if sx + sl > x + w:
                updated.append((x + w, sy, sx + sl - x - w))
        updated.append((x, top + h, w))
        updated.sort()
        skyline = []
        for seg in updated:
            if skyline and skyline[-1][1] == seg[1]:
                skyline[-1] = (skyline[-1][0], seg[1], skyline[-1][2] + seg[2])
            else:
                skyline.append(seg)
    height = max(y + sizes[i][1] for i, (_, y) in enumerate(corners))
    return corners, height


def pack(sizes, padding=PADDING, max_side=MAX_SIDE):
    """Corners (x, y) for frames of the given (w, h) and the texture's (width, height).

    Frames go tallest first onto a skyline; of a range of widths, the one with the smallest area wins
    (with a penalty on sheets over twice as long as wide).
    Frames are at least `padding` pixels apart, so that filtering never mixes neighbours.
    """
    if not sizes:
        return [], (1, 1)
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    widest = max(w for w, _ in sizes)
    if widest > max_side or max(h for _, h in sizes) > max_side:
        raise ValueError(f"a frame is larger than {max_side} pixels")
    area = sum((w + padding) * (h + padding) for w, h in sizes)
    candidates = {widest} | {
        min(max_side, max(widest, int(math.sqrt(area) * f / 20))) for f in range(14, 41)
    }
    best = None
    for width in sorted(candidates):
        corners, height = _skyline(sizes, order, width, padding)
        if corners is None or height > max_side:
            continue
        used = max(x + sizes[i][0] for i, (x, _) in enumerate(corners))
        # Least area, but a sheet much longer than wide counts as larger than it is.
        key = used * height * max(1.0, max(used, height) / min(used, height) / 2)
        if best is None or key < best[0]:
            best = (key, corners, (used, height))
    if best is None:
        raise ValueError(f"the frames do not fit into {max_side} x {max_side} pixels")
    return best[1], best[2]


def compose(frames, corners, size, png):
    """Draws the frame pictures at their corners, 1:1, into one PNG."""
    if not frames:
        write_atomic(png, pngio.encode(np.zeros((1, 1, 4), np.uint8)))
        return
    directory = os.path.dirname(os.path.abspath(png))
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
        f' width="{size[0]}" height="{size[1]}">'
    ]
    for path, (x, y) in zip(frames, corners):
        w, h = pngio.size(path)
        # The renderer opens only files at or below the drawing's own folder.
        href = os.path.relpath(os.path.abspath(path), directory)
        if href.startswith(".."):
            raise AssetError(path, f"frames must lie below the sheet's folder {directory}")
        href = urllib.parse.quote(href)
        lines.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" xlink:href={quoteattr(href)}/>')
    lines.append("</svg>")
    fd, svg = tempfile.mkstemp(dir=directory, prefix=".tmp-", suffix=".svg")
    out = svg[: -len(".svg")] + ".png"
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        result = subprocess.run(["rsvg-convert", "--output", out, svg], capture_output=True, text=True)
        if result.returncode != 0:
            raise AssetError(png, f"composing the sheet failed: {result.stderr.strip()}")
        os.replace(out, png)
    finally:
        for path in (svg, out):
            if os.path.exists(path):
                os.unlink(path)


def index(texture, scale, frames, corners):
    entries = {}
    for path, (x, y) in zip(frames, corners):
        w, h = pngio.size(path)
        entries[os.path.basename(path)] = {"x": x, "y": y, "w": w, "h": h}
    return {"texture": texture, "scale": float(scale), "frames": entries}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--texture", required=True, help="file name of the sealed texture, for the index")
    parser.add_argument("--png", required=True)
    parser.add_argument("--plist", required=True)
    parser.add_argument("--scale", type=float, default=2.0, help="texture pixels per design unit")
    parser.add_argument("frames", nargs="*")
    args = parser.parse_args()

    frames = sorted(args.frames, key=os.path.basename)
    names = [os.path.basename(f) for f in frames]
    for name in {n for n in names if names.count(n) > 1}:
        raise AssetError(args.plist, f"two frames are named {name!r}")
    sizes = []
    for path in frames:
        try:
            sizes.append(pngio.size(path))
        except (OSError, pngio.PngError) as e:
            raise AssetError(path, str(e)) from e
    try:
        corners, size = pack(sizes)
    except ValueError as e:
        raise AssetError(args.plist, str(e)) from e
    compose(frames, corners, size, args.png)
    entries = index(args.texture, args.scale, frames, corners)
    write_atomic(args.plist, plistlib.dumps(entries, fmt=plistlib.FMT_XML))


if __name__ == "__main__":
    run_main(main)
