"""Tests of the asset build's commands. Run from this folder: python3 -m unittest test_asset_tools"""

import os
import struct
import subprocess
import sys
import tempfile
import textwrap
import unittest
import zlib

import numpy as np

import check_built
import jpeg
import pack_sheet
import pngio

HERE = os.path.dirname(os.path.abspath(__file__))


def run_tool(name, *args):
    return subprocess.run(
        [sys.executable, "-B", os.path.join(HERE, name), *args], capture_output=True, text=True, check=False
    )


def filtered_png(pixels, kinds):
    """A PNG whose rows use the given filter types, filtered the slow, obvious way."""
    height, width, channels = pixels.shape
    flat = pixels.reshape(height, width * channels).astype(int)
    raw = bytearray()
    for y in range(height):
        raw.append(kinds[y])
        for x in range(width * channels):
            a = flat[y, x - channels] if x >= channels else 0
            b = flat[y - 1, x] if y > 0 else 0
            c = flat[y - 1, x - channels] if x >= channels and y > 0 else 0
            p = a + b - c
            paeth = min((abs(p - a), 0, a), (abs(p - b), 1, b), (abs(p - c), 2, c))[2]
            predictor = [0, a, b, (a + b) // 2, paeth][kinds[y]]
            raw.append((flat[y, x] - predictor) % 256)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, {3: 2, 4: 6}[channels], 0, 0, 0)
    body = chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b"")
    return pngio.SIGNATURE + body


class PngTest(unittest.TestCase):
    def test_reads_every_row_filter(self):
        rng = np.random.default_rng(3)
        for channels in (3, 4):
            pixels = rng.integers(0, 256, (10, 7, channels), dtype=np.uint8)
            pixels[:, :3] = 200  # runs of equal bytes too, where the predictors tie
            with tempfile.NamedTemporaryFile(suffix=".png") as f:
                f.write(filtered_png(pixels, [0, 1, 2, 3, 4, 4, 3, 2, 1, 0]))
                f.flush()
                np.testing.assert_array_equal(pngio.read(f.name), pixels)

    def test_rejects_damaged_files(self):
        good = pngio.encode(np.zeros((4, 4, 4), np.uint8))
        for damaged in (good[:40], b"GIF89a" + good[6:], good.replace(b"IDAT", b"IDAx")):
            with tempfile.NamedTemporaryFile(suffix=".png") as f:
                f.write(damaged)
                f.flush()
                with self.assertRaises(pngio.PngError):
                    pngio.read(f.name)


class PackTest(unittest.TestCase):
    CASES = {  # name: (sizes, least share of the texture that the frames cover)
        "one": ([(920, 600)], 1.0),
        "equal squares": ([(70, 70)] * 40, 0.8),
        "tall and wide": ([(1536, 40), (30, 1200), (300, 300), (64, 64), (2, 2), (500, 90)] * 3, 0.33),
        "many small": ([(10 + i % 17, 5 + (i * 7) % 23) for i in range(300)], 0.7),
    }

    def test_frames_fit_apart_and_inside(self):
        for name, (sizes, least_cover) in self.CASES.items():
            with self.subTest(name):
                corners, (width, height) = pack_sheet.pack(sizes)
                rects = [(x, y, w, h) for (x, y), (w, h) in zip(corners, sizes)]
                for x, y, w, h in rects:
                    self.assertTrue(x >= 0 and y >= 0 and x + w <= width and y + h <= height)
                for i, a in enumerate(rects):
                    for b in rects[i + 1 :]:
                        self.assertTrue(check_built.separated(a, b), f"{a} and {b} are closer than 2 pixels")
                used = sum(w * h for w, h in sizes)
                self.assertGreaterEqual(used / (width * height), least_cover, "the packing wastes space")
                self.assertLessEqual(max(width, height), 2 * min(width, height))

    def test_too_large_is_an_error(self):
        with self.assertRaises(ValueError):
            pack_sheet.pack([(9000, 10)])
        with self.assertRaises(ValueError):
            pack_sheet.pack([(4000, 4000)] * 5)


class JpegTest(unittest.TestCase):
    def decode(self, data, width, height):
        """Decodes through gdk-pixbuf (via the SVG renderer): a decoder that we did not write."""
        with tempfile.TemporaryDirectory() as tmp:
            with open(os.path.join(tmp, "p.jpg"), "wb") as f:
                f.write(data)
            svg = os.path.join(tmp, "p.svg")
            with open(svg, "w") as f:
                f.write(
                    '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
                    f' width="{width}" height="{height}"><image width="{width}" height="{height}"'
                    ' xlink:href="p.jpg"/></svg>'
                )
            subprocess.run(["rsvg-convert", "-o", os.path.join(tmp, "p.png"), svg], check=True)
            return pngio.read(os.path.join(tmp, "p.png"))[..., :3]

    def test_round_trip_is_faithful(self):
        y, x = np.mgrid[0:61, 0:83]
        smooth = np.stack([x * 3, y * 4, (x + y) * 2], axis=-1) % 256
        edges = np.where(((x // 9 + y // 9) % 2)[..., None] == 1, [250, 30, 60], [10, 200, 240])
        noise = np.random.default_rng(5).integers(0, 256, (61, 83, 3))
        for name, picture, min_psnr in (("smooth", smooth, 40), ("edges", edges, 30), ("noise", noise, 25)):
            with self.subTest(name):
                picture = picture.astype(np.uint8)
                back = self.decode(jpeg.encode(picture), 83, 61)
                mse = ((back.astype(float) - picture) ** 2).mean()
                self.assertGreater(10 * np.log10(255**2 / max(mse, 1e-9)), min_psnr)

    def test_code_lengths_stay_within_sixteen_bits(self):
        fibonacci = [1, 1]
        while len(fibonacci) < 40:
            fibonacci.append(fibonacci[-1] + fibonacci[-2])
        lengths = jpeg._code_lengths(dict(enumerate(fibonacci)))
        self.assertLessEqual(max(lengths.values()), 16)
        # Strictly below 1: the all-ones code stays unused.
        self.assertLess(sum(2.0 ** -n for n in lengths.values()), 1.0)


class RasteriseTest(unittest.TestCase):
    BROKEN = {
        "not XML": "<svg width='10' height='10'>",
        "no width": "<svg xmlns='http://www.w3.org/2000/svg' height='10'/>",
        "width in mm": "<svg xmlns='http://www.w3.org/2000/svg' width='10mm' height='10'/>",
        "not svg": "<html width='10' height='10'/>",
        "missing font": "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
        "<text font-family='No Such Family Anywhere'>x</text></svg>",
    }

    def test_broken_sources_are_named(self):
        with tempfile.TemporaryDirectory() as tmp:
            for name, text in self.BROKEN.items():
                with self.subTest(name):
                    source = os.path.join(tmp, f"{name}.png.svg")
                    with open(source, "w") as f:
                        f.write(text)
                    result = run_tool("rasterise.py", source, os.path.join(tmp, "out.png"))
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(source, result.stderr)
                    self.assertFalse(os.path.exists(os.path.join(tmp, "out.png")))

    def test_outputs_at_twice_the_design_size(self):
        with tempfile.TemporaryDirectory() as tmp:
            source = os.path.join(tmp, "a.svg")
            with open(source, "w") as f:
                f.write("<svg xmlns='http://www.w3.org/2000/svg' width='31' height='17.5px'>"
                        "<rect width='31' height='17.5' fill='#336699'/></svg>")
            for out in ("a.png", "a.jpg"):
                with self.subTest(out):
                    result = run_tool("rasterise.py", source, os.path.join(tmp, out))
                    self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(pngio.size(os.path.join(tmp, "a.png")), (62, 35))
            self.assertEqual(pngio.read(os.path.join(tmp, "a.png"))[10, 10].tolist()[:3], [0x33, 0x66, 0x99])
            with open(os.path.join(tmp, "a.jpg"), "rb") as f:
                self.assertEqual(f.read(3), b"\xff\xd8\xff")


class RunScriptTest(unittest.TestCase):
    def script(self, tmp, outputs, writes):
        """A generating script under tmp/assets/scripts/ that declares `outputs` and writes `writes`."""
        folder = os.path.join(tmp, "assets", "scripts")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "gen.py")
        with open(path, "w") as f:
            f.write(textwrap.dedent(f"""\
                import os, sys
                if sys.argv[1] == "--list":
                    print("in assets/table.txt")
                    for p in {outputs!r}:
                        print("out " + p)
                else:
                    for p in {writes!r}:
                        os.makedirs(os.path.dirname(os.path.join(sys.argv[2], p)), exist_ok=True)
                        open(os.path.join(sys.argv[2], p), "w").write("x")
                """))
        return path

    def test_declared_outputs_must_match_what_is_written(self):
        a, b = "sheets/ImgData-2/a.png.svg", "data/b.plist"
        cases = [([a, b], [a, b], None), ([a, b], [a], "did not write: data/b.plist"),
                 ([a], [a, b], "undeclared files: data/b.plist"), (["elsewhere/c.svg"], [], "outside")]
        for outputs, writes, error in cases:
            with self.subTest(outputs=outputs, writes=writes), tempfile.TemporaryDirectory() as tmp:
                script = self.script(tmp, outputs, writes)
                out = os.path.join(tmp, "gen")
                os.makedirs(os.path.join(out, "data"))
                with open(os.path.join(out, "data", "stale.plist"), "w") as f:
                    f.write("from an older run")
                result = run_tool("run_script.py", script, out)
                if error is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertFalse(os.path.exists(os.path.join(out, "data", "stale.plist")))
                    self.assertTrue(os.path.isfile(os.path.join(out, a)))
                else:
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(script, result.stderr)
                    self.assertIn(error, result.stderr)

    def test_listing_gives_absolute_inputs(self):
        with tempfile.TemporaryDirectory() as tmp:
            script = self.script(tmp, ["files/x.png.svg"], [])
            result = run_tool("run_script.py", "--list", script)
            self.assertEqual(result.stdout.split("\n")[:2],
                             [f"in {os.path.join(tmp, 'assets', 'table.txt')}", "out files/x.png.svg"])


if __name__ == "__main__":
    unittest.main()
