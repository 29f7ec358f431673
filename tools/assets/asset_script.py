"""The side of the generating-script protocol that a script under assets/scripts/ uses.

A script builds a table of the files it makes and hands it to main():

    import asset_script
    OUTPUTS = {f"sheets/ImgData-2/c_{name}.png.svg": functools.partial(token_svg, rgb)
               for name, rgb in COLOURS}
    asset_script.main(OUTPUTS, inputs=["assets/text/languages.tsv"])

Output paths are relative and follow the layout of assets/ (sheets/ImgData-N/, files/, sounds/, data/),
so a made file is built exactly like a drawn one. A producer returns str (written as UTF-8) or bytes.
Inputs are the files the script reads besides itself, relative to the repository's root.

`script.py --list` prints "out PATH" and "in PATH" lines; `script.py --out DIR` writes every output under DIR.
"""

import argparse
import os


def main(outputs, inputs=()):
    parser = argparse.ArgumentParser()
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument("--list", action="store_true", help="print the declared inputs and outputs")
    group.add_argument("--out", help="folder to write the outputs into")
    args = parser.parse_args()
    if args.list:
        for path in inputs:
            print(f"in {path}")
        for path in outputs:
            print(f"out {path}")
        return
    for path, produce in outputs.items():
        data = produce()
        target = os.path.join(args.out, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(data.encode("utf-8") if isinstance(data, str) else data)
