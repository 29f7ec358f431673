#!/usr/bin/env python3
"""Rasterises one SVG drawing to a PNG or JPEG at a multiple of its design size.

usage: rasterise.py SOURCE.svg OUTPUT.(png|jpg|jpeg) [--scale 2]

The drawing's width and height attributes are its size in design units. Every font family that it
names must be installed: the renderer would otherwise fall back to another font without a word.
"""

import argparse
import functools
import os
import re
import subprocess
import xml.etree.ElementTree as ET

import numpy as np

import jpeg
import pngio
from common import AssetError, run_main, write_atomic

GENERIC_FAMILIES = {"serif", "sans-serif", "monospace", "cursive", "fantasy", "system-ui", "inherit"}
_FONT_FAMILY_CSS = re.compile(r"font-family\s*:\s*([^;}]+)")
_LENGTH = re.compile(r"\s*([0-9]*\.?[0-9]+)\s*(px)?\s*")


def design_size(path, root):
    if root.tag not in ("svg", "{http://www.w3.org/2000/svg}svg"):
        raise AssetError(path, "the root element is not <svg>")
    size = []
    for name in ("width", "height"):
        value = root.get(name)
        match = _LENGTH.fullmatch(value or "")
        if not match or float(match.group(1)) <= 0:
            raise AssetError(path, f"<svg> needs a positive {name} in design units (found {value!r})")
        size.append(float(match.group(1)))
    return size


def font_families(root):
    """The first family of every font-family that the drawing names, in attributes, styles or <style>."""
    found = set()
    for element in root.iter():
        values = [element.get("font-family") or ""]
        values += _FONT_FAMILY_CSS.findall(element.get("style") or "")
        if element.tag.endswith("style") and element.text:
            values += _FONT_FAMILY_CSS.findall(element.text)
        for value in values:
            first = value.split(",")[0].strip().strip("'\"").strip()
            if first and first.lower() not in GENERIC_FAMILIES:
                found.add(first)
    return sorted(found)


@functools.cache
def font_installed(family):
    pattern = re.sub(r"([\\:,-])", r"\\\1", family)  # fontconfig's pattern syntax
    result = subprocess.run(["fc-list", "-q", pattern], check=False)
    return result.returncode == 0


def render(source, png, scale):
    result = subprocess.run(
        ["rsvg-convert", "--zoom", str(scale), "--output", png, source], capture_output=True, text=True
    )
    if result.returncode != 0:
        message = " ".join(result.stderr.split()) or f"rsvg-convert failed ({result.returncode})"
        raise AssetError(source, message)


def flatten(pixels):
    """RGB on black: JPEG has no transparency."""
    if pixels.shape[2] == 3:
        return pixels
    alpha = pixels[..., 3:].astype(np.uint16)
    return (pixels[..., :3].astype(np.uint16) * alpha // 255).astype(np.uint8)


def rasterise(source, output, scale):
    try:
        root = ET.parse(source).getroot()
    except ET.ParseError as e:
        raise AssetError(source, f"not well-formed XML ({e})") from e
    except OSError as e:
        raise AssetError(source, e.strerror) from e
    width, height = design_size(source, root)
    missing = [f for f in font_families(root) if not font_installed(f)]
    if missing:
        raise AssetError(source, f"font family not installed: {', '.join(missing)}")

    kind = os.path.splitext(output)[1].lower()
    if kind not in (".png", ".jpg", ".jpeg"):
        raise AssetError(source, f"cannot make a picture of type {kind!r}: use .png, .jpg or .jpeg")
    directory = os.path.dirname(os.path.abspath(output))
    os.makedirs(directory, exist_ok=True)
    tmp = os.path.join(directory, f".tmp-{os.getpid()}-{os.path.basename(output)}.png")
    try:
        render(source, tmp, scale)
        expected = (round(width * scale), round(height * scale))
        if pngio.size(tmp) != expected:
            raise AssetError(source, f"rendered at {pngio.size(tmp)} pixels instead of {expected}")
        if kind == ".png":
            os.replace(tmp, output)
        else:
            write_atomic(output, jpeg.encode(flatten(pngio.read(tmp))))
    finally:
        if os.path.exists(tmp):
            os.unlink(tmp)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("--scale", type=float, default=2.0)
    args = parser.parse_args()
    rasterise(args.source, args.output, args.scale)


if __name__ == "__main__":
    run_main(main)
