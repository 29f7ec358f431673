#!/usr/bin/env python3
"""Draws every built picture, the sheets' frames and the loose pictures, into one labelled PNG grid.

usage: contact_sheet.py --assets BUILD/assets --work BUILD/asset-work --output BUILD/contact-sheet.png

Frames are cut from the unsealed sheet textures by the rectangles of the sheets' index, so the grid
also shows that the packing and the index agree.
"""

import argparse
import glob
import os
import plistlib
import struct
import subprocess
import urllib.parse
from xml.sax.saxutils import escape, quoteattr

import pngio
from common import AssetError, run_main, write_atomic

CELL = 200  # thumbnail box, in pixels
LABEL = 34
GAP = 16
COLUMNS = 6
PICTURES = ("*.png", "*.jpg", "*.jpeg")


def jpeg_size(path):
    with open(path, "rb") as f:
        data = f.read()
    pos = 2
    while pos + 9 < len(data):
        marker, length = data[pos + 1], int.from_bytes(data[pos + 2 : pos + 4], "big")
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = struct.unpack(">HH", data[pos + 5 : pos + 9])
            return width, height
        pos += 2 + length
    raise AssetError(path, "no frame header in the JPEG")


def picture_size(path):
    return pngio.size(path) if path.lower().endswith(".png") else jpeg_size(path)


def entries(assets, work):
    """(label, href of the image, its pixel size, crop rectangle or None), sheets first."""
    found = []
    for plist in sorted(glob.glob(os.path.join(assets, "ImgData-*.plist"))):
        with open(plist, "rb") as f:
            sheet = plistlib.load(f)
        stem = os.path.splitext(os.path.basename(plist))[0]
        texture = os.path.join(work, f"{stem}.png")
        size = pngio.size(texture)
        for name, r in sorted(sheet["frames"].items()):
            found.append((f"{stem}: {name}", texture, size, (r["x"], r["y"], r["w"], r["h"])))
    for pattern in PICTURES:
        for path in sorted(glob.glob(os.path.join(assets, "**", pattern), recursive=True)):
            label = os.path.relpath(path, assets)
            found.append((label, path, picture_size(path), None))
    return found


def drawing(found, base):
    rows = (len(found) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * (CELL + GAP) + GAP
    height = max(1, rows) * (CELL + LABEL + GAP) + GAP
    out = [
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
        f' width="{width}" height="{height}">',
        '<defs><pattern id="checks" width="16" height="16" patternUnits="userSpaceOnUse">'
        '<rect width="16" height="16" fill="#d8d8d8"/><rect width="8" height="8" fill="#f4f4f4"/>'
        '<rect x="8" y="8" width="8" height="8" fill="#f4f4f4"/></pattern></defs>',
        f'<rect width="{width}" height="{height}" fill="#2b2f3a"/>',
    ]
    for i, (label, path, (w, h), crop) in enumerate(found):
        x = GAP + (i % COLUMNS) * (CELL + GAP)
        y = GAP + (i // COLUMNS) * (CELL + LABEL + GAP)
        src_w, src_h = (crop[2], crop[3]) if crop else (w, h)
        fit = min(CELL / src_w, CELL / src_h)
        tw, th = src_w * fit, src_h * fit
        tx, ty = x + (CELL - tw) / 2, y + (CELL - th) / 2
        href = quoteattr(urllib.parse.quote(os.path.relpath(path, base)))
        view = f"{crop[0]} {crop[1]} {crop[2]} {crop[3]}" if crop else f"0 0 {w} {h}"
        box = f'x="{tx:.1f}" y="{ty:.1f}" width="{tw:.1f}" height="{th:.1f}"'
        out.append(f'<rect {box} fill="url(#checks)"/>')
        out.append(
            f'<svg {box} viewBox="{view}">'
            f'<image width="{w}" height="{h}" xlink:href={href}/></svg>'
        )
        out.append(
            f'<text x="{x + CELL / 2}" y="{y + CELL + 15}" font-family="Liberation Sans" font-size="12"'
            f' fill="#ffffff" text-anchor="middle">{escape(label)}</text>'
            f'<text x="{x + CELL / 2}" y="{y + CELL + 30}" font-family="Liberation Sans" font-size="11"'
            f' fill="#a0a8b8" text-anchor="middle">{src_w} x {src_h}</text>'
        )
    out.append("</svg>")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    base = os.path.dirname(os.path.abspath(args.output))
    for folder in (args.assets, args.work):
        if os.path.relpath(os.path.abspath(folder), base).startswith(".."):
            raise AssetError(folder, f"must lie below {base}: the renderer opens no files elsewhere")
    svg = os.path.splitext(args.output)[0] + ".svg"
    write_atomic(svg, drawing(entries(args.assets, args.work), base).encode("utf-8"))
    result = subprocess.run(["rsvg-convert", "--output", args.output, svg], capture_output=True, text=True)
    if result.returncode != 0:
        raise AssetError(svg, result.stderr.strip())
    print(f"wrote {args.output}")


if __name__ == "__main__":
    run_main(main)
