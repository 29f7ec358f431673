#!/usr/bin/env python3
"""Checks the table of interface translations, and that every text the game translates has an entry.

usage: check_translations.py TABLE.tsv [--sources DIR]

The table has one text a line: the English text (the key that the game looks up), a TAB, and its
translation; `\\n`, `\\t` and `\\\\` stand for a line break, a tab and a backslash; lines starting with #
and blank lines are comments. A table passes when every line has exactly one TAB, neither column is
empty or has blanks at its ends, no key comes twice, the keys are sorted, and each translation keeps
the key's placeholders (%d, %s, %.2f, %% ...) and line breaks. With --sources, every string literal
passed to translate("...") in the C++ files below DIR must be a key of the table.
Prints the problems, one a line, and exits 1 when there are any.
"""

import argparse
import os
import re
import sys

PLACEHOLDER = re.compile(r"%(?:%|[-+ #0]*\d*(?:\.\d+)?[a-zA-Z])")
TRANSLATE_CALL = re.compile(r'\btranslate\s*\(\s*"((?:[^"\\\n]|\\.)*)"\s*\)')
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\"}
C_ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'"}


class TranslationError(Exception):
    """A table that the game cannot use; the message lists every problem found."""


def unescape(text, escapes=ESCAPES):
    def replace(match):
        code = match.group(1)
        if code not in escapes:
            raise ValueError(f"unknown escape \\{code}")
        return escapes[code]

    return re.sub(r"\\(.)", replace, text)


def parse(lines):
    """([(key, translation)], [(line number, problem)]) of the table's lines, in file order."""
    rows, problems, seen = [], [], {}
    for number, raw in enumerate(lines, 1):
        line = raw.rstrip("\n").rstrip("\r")
        if not line.strip() or line.startswith("#"):
            continue
        columns = line.split("\t")
        if len(columns) != 2:
            problems.append((number, f"{len(columns) - 1} TABs, expected one between the English and the translation"))
            continue
        try:
            key, text = (unescape(column) for column in columns)
        except ValueError as e:
            problems.append((number, str(e)))
            continue
        if not key.strip() or not text.strip():
            problems.append((number, f"{'no English' if not key.strip() else 'no translation'} for {key!r}"))
            continue
        if key != key.strip() or text != text.strip():
            problems.append((number, f"blanks at the ends of {key!r} or of its translation"))
        if key in seen:
            problems.append((number, f"{key!r} again: already on line {seen[key]}"))
            continue
        if rows and key < rows[-1][0]:
            problems.append((number, f"{key!r} is out of order: it belongs before {rows[-1][0]!r}"))
        if sorted(PLACEHOLDER.findall(key)) != sorted(PLACEHOLDER.findall(text)):
            problems.append((number, f"the translation of {key!r} does not keep its placeholders"))
        if key.count("\n") != text.count("\n"):
            problems.append((number, f"the translation of {key!r} has {text.count(chr(10))} line breaks, "
                                     f"the English {key.count(chr(10))}"))
        seen[key] = number
        rows.append((key, text))
    return rows, problems


def load(path):
    """The table's [(key, translation)], sorted by key; raises TranslationError when it has problems."""
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
    except (OSError, UnicodeDecodeError) as e:
        raise TranslationError(f"{path}: {e}") from e
    rows, problems = parse(lines)
    if problems:
        raise TranslationError("; ".join(f"{path}:{number}: {problem}" for number, problem in problems))
    return rows


def translated_literals(folder):
    """{text: first 'file:line' where it is passed to translate()} for the C++ sources below folder."""
    found = {}
    for directory, _, files in sorted(os.walk(folder)):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h", ".hpp", ".cc")):
                continue
            path = os.path.join(directory, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                source = f.read()
            for match in TRANSLATE_CALL.finditer(source):
                text = unescape(match.group(1), C_ESCAPES)
                found.setdefault(text, f"{path}:{source.count(chr(10), 0, match.start()) + 1}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("table")
    parser.add_argument("--sources", help="a folder of C++ sources whose translate(\"...\") texts need an entry")
    args = parser.parse_args()
    try:
        with open(args.table, encoding="utf-8") as f:
            rows, problems = parse(f.readlines())
    except (OSError, UnicodeDecodeError) as e:
        print(f"error: {args.table}: {e}")
        sys.exit(1)
    messages = [f"{args.table}:{number}: {problem}" for number, problem in problems]
    if args.sources:
        keys = {key for key, _ in rows}
        for text, where in sorted(translated_literals(args.sources).items(), key=lambda item: item[1]):
            if text not in keys:
                messages.append(f"{where}: {text!r} is translated by the game but has no line in {args.table}")
    for message in messages:
        print(f"error: {message}")
    print(f"{args.table}: {len(rows)} texts" + (f", {len(messages)} problems" if messages else ", all good"))
    sys.exit(1 if messages else 0)


if __name__ == "__main__":
    main()
