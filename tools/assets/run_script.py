#!/usr/bin/env python3
"""Runs one generating script of assets/scripts/ and checks that it made exactly what it declared.

usage: run_script.py --list SCRIPT        print "in ABSOLUTE-PATH" and "out RELATIVE-PATH" lines
       run_script.py SCRIPT OUTPUT-DIR    (re)make the script's outputs in OUTPUT-DIR

The script runs with the repository's root as its working folder and this folder on its module path,
so that it can import asset_script. See asset_script.py for the protocol.
"""

import argparse
import os
import posixpath
import subprocess
import sys
import tempfile

from common import AssetError, run_main

CATEGORIES = ("sheets", "files", "sounds", "data")


def _run(script, *args):
    # Scripts live in <root>/assets/scripts/.
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(script))))
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    env["PYTHONPATH"] = os.pathsep.join(filter(None, [os.path.dirname(__file__), env.get("PYTHONPATH")]))
    result = subprocess.run(
        [sys.executable, os.path.abspath(script), *args], cwd=root, env=env, capture_output=True, text=True
    )
    if result.returncode != 0:
        detail = result.stderr.strip().splitlines()
        raise AssetError(script, f"failed ({detail[-1] if detail else f'exit status {result.returncode}'})")
    return root, result.stdout


def declared(script):
    """(inputs as absolute paths, outputs as relative paths) that the script declares."""
    root, text = _run(script, "--list")
    inputs, outputs = [], []
    for line in text.splitlines():
        kind, _, path = line.partition(" ")
        if kind == "in" and path:
            inputs.append(os.path.normpath(os.path.join(root, path)))
        elif kind == "out" and path:
            norm = posixpath.normpath(path)
            if norm.startswith("../") or posixpath.isabs(norm) or norm.split("/")[0] not in CATEGORIES:
                raise AssetError(script, f"declares output {path!r} outside {', '.join(CATEGORIES)}")
            if norm in outputs:
                raise AssetError(script, f"declares output {path!r} twice")
            outputs.append(norm)
        elif line.strip():
            raise AssetError(script, f"--list printed {line!r}: expected 'in PATH' or 'out PATH'")
    return inputs, outputs


def _files(folder):
    return {
        os.path.relpath(os.path.join(d, f), folder).replace(os.sep, "/")
        for d, _, files in os.walk(folder)
        for f in files
    }


def _same(a, b):
    if not os.path.isfile(b) or os.path.getsize(a) != os.path.getsize(b):
        return False
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def generate(script, out_dir):
    _, outputs = declared(script)
    parent = os.path.dirname(os.path.abspath(out_dir))
    os.makedirs(parent, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=parent, prefix=".run-") as fresh:
        _run(script, "--out", fresh)
        written = _files(fresh)
        missing = sorted(set(outputs) - written)
        if missing:
            raise AssetError(script, f"declared but did not write: {', '.join(missing)}")
        extra = sorted(written - set(outputs))
        if extra:
            raise AssetError(script, f"wrote undeclared files: {', '.join(extra)}")
        # Unchanged files keep their time stamps, so that only what changed is built again.
        for rel in outputs:
            target = os.path.join(out_dir, rel)
            if not _same(os.path.join(fresh, rel), target):
                os.makedirs(os.path.dirname(target), exist_ok=True)
                os.replace(os.path.join(fresh, rel), target)
    for rel in _files(out_dir) if os.path.isdir(out_dir) else ():
        if rel not in outputs:
            os.unlink(os.path.join(out_dir, rel))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true")
    parser.add_argument("script")
    parser.add_argument("out_dir", nargs="?")
    args = parser.parse_args()
    if args.list:
        inputs, outputs = declared(args.script)
        print("\n".join([f"in {p}" for p in inputs] + [f"out {p}" for p in outputs]))
    elif args.out_dir:
        generate(args.script, args.out_dir)
    else:
        parser.error("give an output folder or --list")


if __name__ == "__main__":
    run_main(main)
