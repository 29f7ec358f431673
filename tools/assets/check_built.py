#!/usr/bin/env python3
"""Checks the built assets against their sources: every sheet's index, frame sizes and packing,
every loose picture's format and size, and (with --sealed) that the archives exist and are sealed.

usage: check_built.py --sources assets --generated BUILD/asset-gen --work BUILD/asset-work
                      --assets BUILD/assets [--scale 2] [--sealed]
"""

import argparse
import glob
import os
import plistlib
import re
import sys
import xml.etree.ElementTree as ET

import pngio
from contact_sheet import jpeg_size
from rasterise import design_size

SHEETS = range(1, 6)
PADDING = 2


def source_trees(sources, generated):
    """Folders laid out like assets/: the sources and each script's output folder."""
    return [sources] + sorted(glob.glob(os.path.join(generated, "*")))


def expected_pictures(trees, scale):
    """{sheet number or None for loose pictures: {name: (width, height)}} from the drawings."""
    expected = {n: {} for n in SHEETS} | {None: {}}
    for tree in trees:
        for path in glob.glob(os.path.join(tree, "**", "*.svg"), recursive=True):
            rel = os.path.relpath(path, tree).replace(os.sep, "/")
            w, h = design_size(path, ET.parse(path).getroot())
            size = (round(w * scale), round(h * scale))
            if m := re.fullmatch(r"sheets/ImgData-(\d)/([^/]+)\.svg", rel):
                expected[int(m.group(1))][m.group(2)] = size
            elif m := re.fullmatch(r"files/(.+)\.svg", rel):
                expected[None][m.group(1)] = size
    return expected


def separated(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    apart_x = ax + aw + PADDING <= bx or bx + bw + PADDING <= ax
    return apart_x or ay + ah + PADDING <= by or by + bh + PADDING <= ay


def check_sheet(n, assets, work, scale, frames_expected, sealed):
    problems = []
    stem = f"ImgData-{n}"
    with open(os.path.join(assets, f"{stem}.plist"), "rb") as f:
        index = plistlib.load(f)
    if index.get("texture") != f"{stem}.tvz":
        problems.append(f"texture is {index.get('texture')!r}")
    if not isinstance(index.get("scale"), float) or index["scale"] != scale:
        problems.append(f"scale is {index.get('scale')!r}, not the real {scale}")
    frames = index.get("frames")
    if not isinstance(frames, dict):
        return problems + ["no frames dictionary"]
    tw, th = pngio.size(os.path.join(work, f"{stem}.png"))
    rects = {}
    for name, r in frames.items():
        values = [r.get(k) if isinstance(r, dict) else None for k in "xywh"]
        if not all(type(v) is int for v in values):
            problems.append(f"frame {name}: x, y, w, h are not all integers")
            continue
        x, y, w, h = values
        if x < 0 or y < 0 or w <= 0 or h <= 0 or x + w > tw or y + h > th:
            problems.append(f"frame {name} ({x}, {y}, {w}, {h}) is not inside the {tw} x {th} texture")
        rects[name] = (x, y, w, h)
    names = sorted(rects)
    for i, a in enumerate(names):
        for b in names[i + 1 :]:
            if not separated(rects[a], rects[b]):
                problems.append(f"frames {a} and {b} are closer than {PADDING} pixels")
    if set(frames) != set(frames_expected):
        problems.append(f"frames {sorted(frames)} but drawings for {sorted(frames_expected)}")
    for name, size in frames_expected.items():
        if name in rects and rects[name][2:] != size:
            problems.append(f"frame {name} is {rects[name][2:]} pixels, its drawing makes {size}")
    if sealed:
        archive = os.path.join(assets, f"{stem}.tvz")
        if not os.path.isfile(archive) or os.path.getsize(archive) == 0:
            problems.append(f"{stem}.tvz is missing or empty")
        else:
            with open(archive, "rb") as f:
                if f.read(len(pngio.SIGNATURE)) == pngio.SIGNATURE:
                    problems.append(f"{stem}.tvz is a plain PNG, not sealed")
    return [f"{stem}: {p}" for p in problems]


def check_picture(assets, name, size):
    path = os.path.join(assets, name)
    if not os.path.isfile(path):
        return [f"{name}: not built"]
    with open(path, "rb") as f:
        head = f.read(8)
    if name.lower().endswith(".png"):
        if head != pngio.SIGNATURE:
            return [f"{name}: not a PNG file"]
        actual = pngio.size(path)
    else:
        if not head.startswith(b"\xff\xd8\xff"):
            return [f"{name}: not a JPEG file"]
        actual = jpeg_size(path)
    return [] if actual == size else [f"{name}: {actual} pixels, its drawing makes {size}"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sources", required=True)
    parser.add_argument("--generated", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--scale", type=float, default=2.0)
    parser.add_argument("--sealed", action="store_true", help="the archives must have been built")
    args = parser.parse_args()

    expected = expected_pictures(source_trees(args.sources, args.generated), args.scale)
    problems = []
    for n in SHEETS:
        problems += check_sheet(n, args.assets, args.work, args.scale, expected[n], args.sealed)
    for name, size in sorted(expected[None].items()):
        problems += check_picture(args.assets, name, size)
    for p in problems:
        print(f"FAILED {p}")
    print(f"checked {len(SHEETS)} sheets ({sum(len(expected[n]) for n in SHEETS)} frames) and "
          f"{len(expected[None])} pictures: {'ok' if not problems else f'{len(problems)} problems'}")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
