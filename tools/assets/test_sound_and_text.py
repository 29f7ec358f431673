"""Tests of the sound and translation checks. Run from this folder: python3 -m unittest test_sound_and_text"""

import os
import re
import subprocess
import sys
import tempfile
import unittest
import wave

import numpy as np

import check_sounds
import check_translations

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RATE = check_sounds.RATE


def write_wav(path, x, rate=RATE):
    x = np.atleast_2d(x)
    with wave.open(path, "wb") as w:
        w.setnchannels(x.shape[0])
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(np.round(np.clip(x.T, -1, 1) * 32767).astype("<i2").tobytes())


def tone(seconds, freq=440.0, level=0.25):
    """A faded sine: a well-formed effect."""
    t = np.arange(int(seconds * RATE)) / RATE
    return level * np.sin(2 * np.pi * freq * t) * np.sin(np.pi * t / seconds) ** 2


def loop(seconds, freq=441.0, level=0.1):
    """A stereo sine with a whole number of cycles: its end runs smoothly into its start."""
    t = np.arange(int(seconds * RATE)) / RATE
    return np.vstack([level * np.sin(2 * np.pi * freq * t)] * 2)


class SoundCheckTest(unittest.TestCase):
    def check(self, sounds, loops=()):
        with tempfile.TemporaryDirectory() as folder:
            for name, x in sounds.items():
                write_wav(os.path.join(folder, name), x)
            return check_sounds.check_folder(folder, set(loops))

    def test_well_made_sounds_pass(self):
        results = self.check({"a.mp3.wav": tone(0.3), "b.wav": tone(1.2), "m.mp3.wav": loop(31.0)},
                             loops=["m.mp3.wav"])
        self.assertEqual({name: problems for name, (_, problems) in results.items()},
                         {"a.mp3.wav": [], "b.wav": [], "m.mp3.wav": []})

    def test_each_fault_is_reported(self):
        clicked = loop(31.0)
        clicked[:, -300:] = 0.0  # the loop's end breaks off before it meets its start
        unfaded = tone(0.3)
        unfaded[-100:] = 0.2
        cases = {  # name: (sound, is a loop, words of the expected problem)
            "clipped": (np.clip(tone(0.3, level=1.5), -1, 1), False, "peak"),
            "offset": (tone(0.3) + 0.01, False, "DC offset"),
            "not faded": (unfaded, False, "not faded"),
            "too long": (tone(3.5), False, "long"),
            "too quiet": (tone(0.3, level=0.05), False, "loudness"),
            "short loop": (loop(10.0), True, "shorter"),
            "loud loop": (loop(31.0, level=0.9), True, "louder than the effects"),
            "seam": (clicked, True, "seam"),
        }
        for case, (sound, is_loop, expected) in cases.items():
            with self.subTest(case):
                sounds = {"x.wav": sound, "ref1.wav": tone(0.3), "ref2.wav": tone(0.5)}
                results = self.check(sounds, ["x.wav"] if is_loop else [])
                self.assertTrue(any(expected in p for p in results["x.wav"][1]), results["x.wav"][1])
                self.assertEqual(results["ref1.wav"][1] + results["ref2.wav"][1], [])

    def test_loudness_follows_level_and_ignores_silence(self):
        quiet, loud = tone(0.4, level=0.1), tone(0.4, level=0.2)
        padded = np.concatenate([loud, np.zeros(RATE)])
        measure = lambda x: check_sounds.loudness_db(np.atleast_2d(x))
        self.assertAlmostEqual(measure(loud) - measure(quiet), 6.02, places=1)
        self.assertAlmostEqual(measure(padded), measure(loud), places=2)

    def test_a_missing_loop_fails(self):
        self.assertEqual(self.check({"a.wav": tone(0.3)}, ["music.wav"])["music.wav"][1], ["missing"])


TABLE = """# a comment
A\tए
B %d\tबी %d
C\\nD\tसी\\nडी
"""


class TranslationTableTest(unittest.TestCase):
    def problems(self, text):
        return [problem for _, problem in check_translations.parse(text.splitlines(True))[1]]

    def test_a_good_table_reads_with_escapes(self):
        rows, problems = check_translations.parse(TABLE.splitlines(True))
        self.assertEqual(problems, [])
        self.assertEqual(rows, [("A", "ए"), ("B %d", "बी %d"), ("C\nD", "सी\nडी")])

    def test_each_fault_is_named_with_its_line(self):
        cases = {  # added line: words of the expected problem
            "Z": "TABs",
            "Z\tज़\tज़": "TABs",
            "Z\t": "no translation",
            "Z\t  ": "no translation",
            "\tज़": "no English",
            "A\tए": "again",
            "0\tशून्य": "out of order",
            "Z %d\tज़": "placeholders",
            "Z %s and %d\tज़ %d %d": "placeholders",
            "Z\\nY\tज़": "line breaks",
            "Z\\q\tज़": "unknown escape",
            "Z \tज़": "blanks",
        }
        for line, expected in cases.items():
            with self.subTest(line):
                parsed = check_translations.parse((TABLE + line + "\n").splitlines(True))
                self.assertEqual(len(parsed[1]), 1, parsed[1])
                number, problem = parsed[1][0]
                self.assertEqual(number, 5)
                self.assertIn(expected, problem)

    def test_load_refuses_a_broken_table(self):
        with tempfile.NamedTemporaryFile("w", suffix=".tsv", encoding="utf-8", delete=False) as f:
            f.write(TABLE + "Z\t\n")
        try:
            with self.assertRaisesRegex(check_translations.TranslationError, r":5: no translation"):
                check_translations.load(f.name)
        finally:
            os.unlink(f.name)

    def test_sources_need_every_translated_literal(self):
        code = 'auto a = translate("A") + translate("C\\nD");\nlabel(translate( "Say \\"hi\\"" ));\n'
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "table.tsv"), "w", encoding="utf-8") as f:
                f.write(TABLE)
            os.makedirs(os.path.join(folder, "src", "ui"))
            with open(os.path.join(folder, "src", "ui", "x.cpp"), "w") as f:
                f.write(code)
            self.assertEqual(check_translations.translated_literals(os.path.join(folder, "src")),
                             {"A": f"{folder}/src/ui/x.cpp:1", "C\nD": f"{folder}/src/ui/x.cpp:1",
                              'Say "hi"': f"{folder}/src/ui/x.cpp:2"})
            result = subprocess.run([sys.executable, "-B", os.path.join(HERE, "check_translations.py"),
                                     os.path.join(folder, "table.tsv"), "--sources", os.path.join(folder, "src")],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(re.findall(r"'([^']*)' is translated by the game", result.stdout), ['Say "hi"'])


class HindiTableTest(unittest.TestCase):
    def test_every_text_is_in_devanagari(self):
        rows = check_translations.load(os.path.join(ROOT, "assets", "text", "hindi.tsv"))
        latin_only = [key for key, hindi in rows if not re.search("[\u0900-\u097f]", hindi)]
        self.assertEqual(latin_only, ["VS"])  # the one text that Hindi screens also write in Latin letters


if __name__ == "__main__":
    unittest.main()
