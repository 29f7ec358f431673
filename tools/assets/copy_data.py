#!/usr/bin/env python3
"""Copies a data file into the built assets, after checking that a property list or JSON file parses.

usage: copy_data.py SOURCE OUTPUT
"""

import argparse
import json
import os
import plistlib

from common import AssetError, run_main, write_atomic


def check(path, data):
    kind = os.path.splitext(path)[1].lower()
    try:
        if kind == ".plist":
            plistlib.loads(data)
        elif kind == ".json":
            json.loads(data)
    except (plistlib.InvalidFileException, ValueError) as e:
        raise AssetError(path, f"not a valid {kind[1:]} file ({e})") from e


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("output")
    args = parser.parse_args()
    try:
        with open(args.source, "rb") as f:
            data = f.read()
    except OSError as e:
        raise AssetError(args.source, e.strerror) from e
    check(args.source, data)
    write_atomic(args.output, data)


if __name__ == "__main__":
    run_main(main)
