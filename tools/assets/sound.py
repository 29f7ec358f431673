#!/usr/bin/env python3
"""Turns a WAV source into a game sound: MP3 (encoded with lame) or WAV (copied).

usage: sound.py SOURCE.wav OUTPUT.(mp3|wav)
"""

import argparse
import os
import subprocess
import wave

from common import AssetError, run_main, write_atomic


def check(path):
    try:
        with wave.open(path, "rb") as w:
            if w.getnframes() == 0:
                raise AssetError(path, "the sound is empty")
    except (wave.Error, EOFError) as e:
        raise AssetError(path, f"not a PCM WAV file ({e})") from e
    except OSError as e:
        raise AssetError(path, e.strerror) from e


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("output")
    args = parser.parse_args()
    check(args.source)
    kind = os.path.splitext(args.output)[1].lower()
    if kind == ".wav":
        with open(args.source, "rb") as f:
            write_atomic(args.output, f.read())
    elif kind == ".mp3":
        tmp = f"{args.output}.tmp-{os.getpid()}.mp3"
        result = subprocess.run(
            ["lame", "--quiet", "--noreplaygain", "-V", "4", args.source, tmp], capture_output=True, text=True
        )
        if result.returncode != 0:
            if os.path.exists(tmp):
                os.unlink(tmp)
            raise AssetError(args.source, f"lame failed: {result.stderr.strip()}")
        os.replace(tmp, args.output)
    else:
        raise AssetError(args.source, f"cannot make a sound of type {kind!r}: use .mp3 or .wav")


if __name__ == "__main__":
    run_main(main)
