#!/usr/bin/env python3
"""A seeded monkey: random taps, drags, keys, text, background and foreground, fed to the driver.

    tools/monkey/monkey.py --drive build/tavlomi-drive [--inputs N] [--seed S] [--server URL]

It fails (exit 1) when the game crashes or a sanitizer reports, when the driver stops answering, when a
screen asks for a picture or sound that does not exist, or when a screen cannot be left: every so often it presses back (and, on the sign-in screen, plays as a guest)
until a lobby shows, and a screen from which ten presses do not get there is a failure. On a failure it
prints the seed and the inputs since the last start of the game, which replay it.
"""
import argparse
import collections
import os
import random
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from driver import Driver, Gone  # noqa: E402

LOBBIES = {1, 7}
SIGN_IN = 9
GUEST_BUTTON = (384, 252)
# What a player taps to get out of a screen that the back key does not leave: the answers of the quit
# popups and notices, in English and in Hindi, then the buttons that lead home.
WAY_OUT_TEXTS = ["Yes", "OK", "Ok", "EXIT"]
WAY_OUT_PICTURES = ["ExitBtn.png", "btn_home.png"]
# Inputs of a failed start that the report lists, the last ones.
REPORTED = 200
HINDI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "text", "hindi.tsv")


def way_out_texts():
    texts = set(WAY_OUT_TEXTS)
    try:
        with open(HINDI, encoding="utf-8") as f:
            for line in f:
                english, _, hindi = line.rstrip("\n").partition("\t")
                if english in WAY_OUT_TEXTS:
                    texts.add(hindi)
    except OSError:
        pass
    return texts
TEXTS = ["123456", "Asha", "नमस्ते", "😀🎲", "a" * 40, "", "0", "'; --", "\u202e"]


class Game(Driver):
    """The game from one start to its quit; its history holds the inputs since that start."""

    def __init__(self, args, work):
        super().__init__(args.drive, "monkey", os.path.join(work, "data"),
                         os.path.join(work, f"game-{args.app_seed}.stderr"))
        self.history = collections.deque(maxlen=REPORTED)
        options = ["--size", args.size, "--seed", str(args.app_seed)]
        if args.server:
            options += ["--server", args.server]
        self.launch(options)

    def send(self, line):
        """The answer as it came: the monkey judges a refusal itself."""
        return self.ask(line)

    def close(self):
        """The exit code and what the game wrote to stderr since this start."""
        code = super().close(60)
        with open(self.log_path, encoding="utf-8", errors="replace") as f:
            return code, f.read()


def random_input(rng, width, height):
    kind = rng.choices(["tap", "drag", "key", "type", "wait", "life"], [60, 10, 10, 6, 12, 2])[0]
    x, y = rng.uniform(0, width), rng.uniform(0, height)
    if kind == "tap":
        return [f"tap {x:.0f} {y:.0f}"]
    if kind == "drag":
        return [f"drag {x:.0f} {y:.0f} {rng.uniform(0, width):.0f} {rng.uniform(0, height):.0f} "
                f"{rng.uniform(0.05, 0.6):.2f}"]
    if kind == "key":
        return ["key " + rng.choice(["back", "back", "backspace", "enter"])]
    if kind == "type":
        return ["type " + rng.choice(TEXTS)]
    if kind == "wait":
        return [f"wait {rng.choice([0.1, 0.3, 0.5, 1.0, 2.0, 4.0])}"]
    return ["background", f"wait {rng.choice([0.0, 0.5, 3.0])}", "foreground"]


def topmost(state, matches):
    for node in reversed(state["nodes"]):
        if matches(node):
            return node
    return None


def can_leave(driver, texts, real_pause):
    """Back, the answers of popups, the home buttons and the guest sign-in, until a lobby shows.

    A popup's answer is taken whenever one shows; otherwise back and the home buttons take turns. With a
    server, each attempt also waits `real_pause` seconds of real time: a random room's waiting screen has
    no way out until the server fills it, by its clock and not the driver's."""
    for attempt in range(12):
        time.sleep(real_pause)
        state = driver.send("state")
        if state["scene"] in LOBBIES:
            return True
        answer = topmost(state, lambda n: n["text"].strip() in texts)
        home = topmost(state, lambda n: n["picture"] in WAY_OUT_PICTURES) if attempt % 2 else None
        node = answer or home
        if state["scene"] == SIGN_IN:
            driver.send(f"tap {GUEST_BUTTON[0]} {GUEST_BUTTON[1]}")
        elif node:
            driver.send(f"tap {node['x']:.0f} {node['y']:.0f}")
        else:
            driver.send("key back")
        driver.send("wait 1.5")
    return driver.scene() in LOBBIES


def report(args, driver, why, err=""):
    print(f"monkey: {why} (seed {args.seed}, app seed {args.app_seed})", file=sys.stderr)
    if err:
        print(err[-4000:], file=sys.stderr)
    print("monkey: the inputs since the game started:", file=sys.stderr)
    for line in driver.history:
        print("  " + line, file=sys.stderr)
    return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True)
    parser.add_argument("--inputs", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--server", default="")
    parser.add_argument("--size", default="768x1024")
    parser.add_argument("--check-every", type=int, default=400)
    parser.add_argument("--restart-every", type=int, default=5000,
                        help="inputs before the game is quit in order and started again on its data")
    args = parser.parse_args()
    args.app_seed = args.seed
    rng = random.Random(args.seed)
    width, height = (float(v) for v in args.size.split("x"))
    work = tempfile.mkdtemp(prefix="tavlomi-monkey-")
    os.makedirs(os.path.join(work, "data"))
    texts = way_out_texts()
    done = 0
    try:
        while done < args.inputs:
            driver = Game(args, work)
            try:
                driver.send("wait 4")
                since_start = 0
                while done < args.inputs and since_start < args.restart_every:
                    for line in random_input(rng, width, height):
                        answer = driver.send(line)
                        if "error" in answer:
                            return report(args, driver, f"the driver refused {line!r}: {answer['error']}")
                    done += 1
                    since_start += 1
                    if done % args.check_every == 0:
                        missing = driver.send("state x^").get("missing", [])
                        if missing:
                            return report(args, driver, f"assets asked for and not found: {missing}")
                        if not can_leave(driver, texts, 0.5 if args.server else 0):
                            driver.send("shot monkey-stuck.png")
                            return report(args, driver, f"scene {driver.scene()} cannot be left "
                                          "(monkey-stuck.png)")
                        print(f"monkey: {done} inputs", flush=True)
            except Gone:
                code, err = driver.close()
                return report(args, driver, f"the game ended with code {code}", err)
            code, err = driver.close()
            if code != 0 or "ERROR: AddressSanitizer" in err or "runtime error:" in err or \
                    "LeakSanitizer" in err:
                return report(args, driver, f"the game ended with code {code}", err)
            args.app_seed += 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"monkey: {done} inputs, no crash, every screen could be left")
    return 0


if __name__ == "__main__":
    sys.exit(main())
