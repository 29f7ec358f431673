#!/usr/bin/python3
"""Plays the game through the driver and takes the pictures that the README shows.

    tools/screenshots.py [--build build] [--out docs/screenshots] [--full DIR] [--size 768x1024]

It starts BUILD/tavlomi-server on a free loopback port for the online pictures and stops it at the end,
and runs BUILD/tavlomi-drive on a fresh data directory for each group of pictures. The full-size pictures
go to --full (a new temporary directory unless given), and copies scaled down to --width pixels go to
--out. Every step looks for what it taps first, so a screen that has changed stops the script with the
name of what it missed and a picture of the screen, rather than a wrong picture in the README.
"""

import argparse
import contextlib
import os
import random
import re
import shutil
import sys
import tempfile
import time

import driver

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "assets"))
import numpy as np  # noqa: E402
import pngio  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DICE = re.compile(r"^dice00\d\.png$")
TOKEN = re.compile(r"^c_\w+\.png$")


class Game(driver.Driver):
    """One game of the pictures, on a fresh data directory that goes with it.

    With a server, the game runs by the wall clock, so that its turn timers agree with the server's.
    """

    def __init__(self, path, name, size, seed, server=None):
        data = tempfile.mkdtemp(prefix="tavlomi-shots-")
        super().__init__(path, name, data, os.path.join(data, "drive.log"))
        options = ["--size", size, "--seed", str(seed), "--device-id", "shots-" + name]
        self.launch(options + (["--server", server, "--realtime"] if server else []))
        self.rng = random.Random(seed)

    def find(self, picture=None, text=None, on_screen=True):
        """As the driver's, but by default only what can be seen counts: a picture shows what is seen."""
        return super().find(picture, text, on_screen)

    def close(self, seconds=30):
        super().close(seconds)
        shutil.rmtree(self.data, ignore_errors=True)


# --- getting about --------------------------------------------------------------------------------------

def sign_in(d, name, online):
    """Plays as a guest (once the server answers, when online) and takes this name in the profile."""
    if online:
        d.until(lambda: (d.send("get isOnline").get("value") or "").endswith("true"), 20, "online")
    d.press(picture="btn_guest.png", settle=2)
    d.need(picture="vscomputer.png", seconds=20)
    d.wait(2)  # the lobby's buttons wake up a moment after it shows
    d.press(picture="S1_avatar_bg.png")
    d.press(picture="Edit.png", settle=0.5)
    d.typed(name, erase=40)
    d.press(picture="p_btn_save_name.png", settle=0.5)
    d.send("key back")
    d.wait(1)
    d.need(text=name)


def open_card(d, picture):
    """Swipes the lobby's carousel until this card stands in the middle, then taps it."""
    middle = d.width() / 2
    for _ in range(8):
        card = next(iter(d.nodes("^" + re.escape(picture))), None)
        if card is None:
            raise driver.Missing(f"{d.name}: the carousel card {picture}")
        if abs(card["x"] - middle) < 30:
            return d.touch(card, 1.5)
        step = 200 if card["x"] > middle else -200
        d.drag((middle + step, card["y"]), (middle - step, card["y"]), 0.3)
    raise driver.Missing(f"{d.name}: the card {picture} in the middle")


def start(d, seats, mode=None, names=()):
    """In an open set-up panel: the rule mode, the players' names (local play), the seats, START."""
    if mode:
        d.press(text=mode, settle=0.3)
    for number, name in enumerate(names, 1):
        d.press(text=f"player{number}", settle=0.3)
        d.typed(name, erase=12)
        d.send("key enter")
    d.press(picture=f"vs{seats}.png", settle=0.3)
    d.press(text="START", settle=2)


def vs_computer(d, seats, mode=None, board=None):
    """Starts a Ludo match against the computer, or with `board` (the caption of a board choice) one of
    Snakes & Ladders."""
    if board:
        d.press(picture="S1_btn_snakes.png", settle=2)
        d.need(picture="S1_btn_ludo.png")
        d.wait(2)
    open_card(d, "vscomputer.png")
    start(d, seats, mode)
    if board:
        d.press(text=board, settle=3)
    else:
        d.need(picture="newarrow.png")


def play(d, moves, done=lambda: False):
    """Moves a random token that may move, else taps the dice; the computer seats play by themselves.

    Stops after `moves` taps or when done() holds. A tap on a dice that is not this screen's to roll
    does nothing, so any dice on the screen may be tapped.
    """
    for _ in range(moves):
        if done():
            return True
        d.wait(0.05)
        nodes = d.nodes("^c_|^dice00")
        movable = [n for n in nodes if TOKEN.match(n["picture"]) and n["name"] == "Y"]
        dice = [n for n in nodes if DICE.match(n["picture"])]
        if movable or dice:
            d.touch(d.rng.choice(movable) if movable else dice[0], 0.3)
    return done()


def say(d, text, send=True):
    """Types a line into the chat of a match and sends it, which closes the chat."""
    d.press(text="Chat", settle=0.5)
    d.press(text="Type your message here...", settle=0.3)
    d.typed(text)
    if send:
        d.press(picture="sendBtn.png", settle=0.5)


# Pieces pulled up from the palette at the bottom, and where their middles go: design units from the
# board's middle, y up.
EDITOR_PIECES = [(2, (-134, 88)), (4, (176, -92)), (6, (256, 188)), (7, (-274, -92)), (10, (276, -232))]


def place(d, piece, offset):
    """Pulls a piece out of the editor's palette onto the board, and checks that the board took it.

    A drag that starts more sideways than upwards scrolls the palette instead, so each target above lies
    more above its piece's place in the palette than beside it.
    """
    board, width = d.need(picture="board_bg.png"), d.width()
    target = (board["x"] + offset[0], board["y"] + offset[1])
    for _ in range(4):
        source = d.find(picture=f"nbtn_s_{piece}.png")
        if source and source["x"] + source["w"] / 2 <= width:
            break
        row = next(iter(d.nodes("^nbtn_s_")), {"y": 60})["y"]
        d.drag((width * 0.8, row), (width * 0.2, row))
    else:
        raise driver.Missing(f"{d.name}: piece {piece} in the editor's palette")
    placed = len(d.nodes("^btn_close_"))  # each piece on the board has its delete button
    d.drag((source["x"], source["y"]), target, 0.6)
    if len(d.nodes("^btn_close_")) != placed + 1:
        raise driver.Missing(f"{d.name}: piece {piece} taken by the board at {target}")


# --- the pictures ---------------------------------------------------------------------------------------
# Each step takes the pictures of one run of the game; `s.player()` starts a game, `s.shot()` keeps a picture.

def ludo(s):
    d = s.player("Asha")
    s.shot(d, "ludo-lobby")
    vs_computer(d, 4)
    play(d, 500)
    s.shot(d, "ludo-4-seats", settle=1.5)


def ludo_six_seats(s):
    d = s.player("Asha")
    vs_computer(d, 6, mode="Arrow")
    play(d, 900)
    s.shot(d, "ludo-6-seats", settle=1.5)


def ludo_podium(s):
    d = s.player("Asha")
    open_card(d, "localmultiplayer.png")
    start(d, 4, mode="Quick", names=["Asha", "Ravi", "Mei", "Tom"])
    if not play(d, 30000, lambda: d.find(picture="winner_1.png")):
        raise driver.Missing(f"{d.name}: the podium at the end of the match")
    s.shot(d, "podium", settle=3)


def snakes(s):
    d = s.player("Asha")
    vs_computer(d, 4, board="PLAY WITH DEFAULT BOARD")
    play(d, 160)
    s.shot(d, "snakes-match", settle=2)


def board_editor(s):
    d = s.player("Asha")
    vs_computer(d, 4, board="PLAY WITH CUSTOM BOARD")
    for piece, offset in EDITOR_PIECES:
        place(d, piece, offset)
    s.shot(d, "board-editor")


def friends(s):
    host, guest = s.player("Asha", online=True), s.player("Ravi", online=True)
    for d in (host, guest):
        open_card(d, "playwithfreind.png")
    host.press(text="Create", settle=1)
    code = host.until(lambda: host.send("get roomID").get("value"), 20, "the room's code")
    guest.press(text="Enter Code", settle=0.3)
    guest.typed(code)
    guest.send("key enter")
    guest.press(text="Join", settle=1)
    host.until(lambda: host.find(text="Ravi"), 20, "Ravi in the room")
    host.wait(1)
    s.shot(host, "friends-room")
    host.press(picture="Start.png")
    for d in (host, guest):
        d.until(lambda: d.find(picture="newarrow.png") and not d.find(picture="Start.png"), 30, "the match")
    deadline = time.monotonic() + 25
    while time.monotonic() < deadline:
        for d in (host, guest):
            play(d, 1)
    say(guest, "Good luck, Asha!")
    host.until(lambda: host.find(text="Good luck, Asha!"), 10, "Ravi's message")
    say(host, "You too! 🎲")
    say(host, "Rematch after this?", send=False)  # the chat shows both lines above the one being typed
    s.shot(host, "online-chat")


STEPS = [ludo, ludo_six_seats, ludo_podium, snakes, board_editor, friends]


# --- running --------------------------------------------------------------------------------------------

def box_weights(size_in, size_out):
    """A (size_out, size_in) matrix that averages the input pixels each output pixel covers, in part."""
    edges = np.arange(size_out + 1) * (size_in / size_out)
    pixels = np.arange(size_in)[None, :]
    cover = np.clip(np.minimum(edges[1:, None], pixels + 1) - np.maximum(edges[:-1, None], pixels), 0, None)
    return cover / cover.sum(axis=1, keepdims=True)


def scaled(pixels, width):
    """The picture `width` pixels wide, without alpha, at 6 bits a channel.

    The screen is opaque, so alpha says nothing; the two lowest bits cannot be seen at this size and
    dropping them halves the file.
    """
    h, w, _ = pixels.shape
    height = max(1, round(h * width / w))
    rgb = pixels[:, :, :3].astype(np.float64)
    out = np.einsum("yi,xj,ijc->yxc", box_weights(h, height), box_weights(w, width), rgb, optimize=True)
    out = np.clip(np.rint(out), 0, 255).astype(np.uint8)
    return (out & 0xFC) | (out >> 6)


@contextlib.contextmanager
def game_server(path):
    """The game server's address, on a free loopback port, for as long as the `with` block lasts.

    It keeps its own pace: the games run by the wall clock, and a faster server would time their turns out.
    """
    port = driver.free_port()
    with tempfile.TemporaryDirectory(prefix="tavlomi-screenshots-") as work, \
            open(os.path.join(work, "server.log"), "w+", encoding="utf-8") as log:
        proc = driver.launch_server(path, port, os.path.join(work, "server.db"), log, ["--host", "127.0.0.1"])
        try:
            for _ in range(100):
                try:
                    if driver.listens(proc, port):
                        break
                except driver.Failure as e:
                    log.seek(0)
                    raise driver.Failure(f"{e}: {log.read()[-2000:]}") from None
                time.sleep(0.1)
            else:
                raise driver.Failure("the game server did not answer")
            yield f"http://127.0.0.1:{port}"
        finally:
            driver.stop(proc)


class Session:
    """The games of one step, and where its pictures go."""

    def __init__(self, args, server, number):
        self.args, self.server, self.number = args, server, number
        self.drivers = []

    def player(self, name, online=False):
        """A new game that has signed in as a guest and taken this name."""
        seed = self.args.seed + self.number * 10 + len(self.drivers)
        d = Game(self.args.drive, name.lower(), self.args.size, seed, self.server if online else None)
        self.drivers.append(d)
        sign_in(d, name, online)
        return d

    def shot(self, d, name, settle=0.1):
        path = os.path.join(self.args.full, name + ".png")
        d.wait(settle)
        d.send("shot " + path)
        pngio.write(os.path.join(self.args.out, name + ".png"), scaled(pngio.read(path), self.args.width))
        print(f"screenshots: {name}.png", flush=True)

    def close(self, failed=None):
        """Ends the games; when the step `failed`, after a picture of each screen as it was left."""
        for d in self.drivers:
            if failed and d.proc.poll() is None:
                try:
                    d.send("shot " + os.path.join(self.args.full, f"{failed}-{d.name}-missed.png"))
                except driver.Failure:
                    pass
            d.close()
        self.drivers = []


def run(args, server):
    for number, step in enumerate(STEPS):
        if args.only and step.__name__ not in args.only:
            continue
        session = Session(args, server, number)
        try:
            step(session)
        except driver.Failure as e:
            session.close(failed=step.__name__)
            what = f"missing {e}" if isinstance(e, driver.Missing) else str(e)
            print(f"screenshots: step {step.__name__} stopped: {what}; the screens are "
                  f"{args.full}/{step.__name__}-*-missed.png", file=sys.stderr)
            return 1
        finally:
            session.close()
    print(f"screenshots: full size in {args.full}, scaled in {args.out}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"),
                        help="build folder with tavlomi-drive and tavlomi-server (default: build)")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots"),
                        help="folder for the scaled copies (default: docs/screenshots)")
    parser.add_argument("--full", help="folder for the full-size pictures (default: a new temporary one)")
    parser.add_argument("--size", default="768x1024", help="the game's screen, WxH (default: 768x1024)")
    parser.add_argument("--width", type=int, default=300, help="width of the scaled copies (default: 300)")
    parser.add_argument("--seed", type=int, default=7, help="seed of the games and of the taps")
    parser.add_argument("--only", nargs="+", choices=[s.__name__ for s in STEPS], help="run only these steps")
    args = parser.parse_args()
    args.drive = os.path.join(args.build, "tavlomi-drive")
    server = os.path.join(args.build, "tavlomi-server")
    for path in (args.drive, server):
        if not os.access(path, os.X_OK):
            parser.error(f"{path} is missing: build the targets tavlomi-drive and tavlomi-server first")
    args.full = args.full or tempfile.mkdtemp(prefix="tavlomi-screenshots-")
    os.makedirs(args.full, exist_ok=True)
    os.makedirs(args.out, exist_ok=True)
    with game_server(server) as url:
        return run(args, url)


if __name__ == "__main__":
    sys.exit(main())
