"""Runs the game server and app drivers side by side and plays them by taps."""

import os
import re
import shutil
import sqlite3
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import driver  # noqa: E402
from driver import Failure, free_port  # noqa: E402,F401  (the scenarios raise harness.Failure)


class Driver(driver.Driver):
    """One app process of a world; every command returns the driver's JSON answer."""

    def __init__(self, world, name, size="768x1024"):
        super().__init__(world.drive, name, os.path.join(world.root, name),
                         os.path.join(world.root, name + ".stderr"))
        self.world = world
        self.size = size
        os.makedirs(self.data, exist_ok=True)
        self.start()

    def start(self):
        """Starts the app, again after kill(), on the same data; the seed counts the world's apps."""
        w = self.world
        # --verbose: the logs kept with a failing run list the events that each app sent and received.
        self.launch(["--device-id", "e2e-" + self.name, "--size", self.size, "--server",
                     "http://127.0.0.1:%d" % w.port, "--seed", str(w.seed + len(w.drivers)), "--verbose"])

    def tap_node(self, picture=None, text=None, within=20):
        n = self.world.until(lambda: self.find(picture, text), within, "%s shows %s" % (self.name, picture or text),
                             [self])
        self.tap(n["x"], n["y"])
        return n


class World:
    """A server on a free port with its own database, and the drivers that talk to it."""

    def __init__(self, args, name, fill_after=3, time_scale=4):
        self.drive = args.drive
        self.seed = args.seed
        self.name = name
        self.out = os.path.join(args.out, name)
        self.root = tempfile.mkdtemp(prefix="tavlomi-e2e-")
        self.db = os.path.join(self.root, "server.db")
        self.port = free_port()
        self.drivers = []
        self.server_log = open(os.path.join(self.root, "server.stderr"), "ab")
        self.server_binary = args.server_binary
        self.server_options = ["--fill-after", str(fill_after), "--time-scale", str(time_scale)]
        self.start_server()

    def start_server(self):
        """Starts the server on this world's port and database, and waits until it listens."""
        self.server = driver.launch_server(self.server_binary, self.port, self.db, self.server_log,
                                           self.server_options)
        self.until(self.listening, 10, "server listens")

    def listening(self):
        return driver.listens(self.server, self.port)

    def add(self, name, **kw):
        d = Driver(self, name, **kw)
        self.drivers.append(d)
        return d

    def until(self, predicate, seconds, what, drivers=None):
        """Runs every driver's frames in small steps until predicate() gives a true value."""
        deadline = time.monotonic() + seconds
        while True:
            value = predicate()
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure("timed out after %gs waiting until %s" % (seconds, what))
            for d in (drivers if drivers is not None else self.drivers):
                if d.proc.poll() is None:
                    d.wait(0.1)
            time.sleep(0.01)

    def balances(self):
        """Each account's stored coins plus what it is still owed, read after the server stopped."""
        with sqlite3.connect(self.db) as db:
            coins = dict(db.execute("SELECT id, coin FROM accounts"))
            for ident, owed in db.execute("SELECT id, coin FROM owed"):
                coins[ident] = coins.get(ident, 0) + owed
        return coins

    def stop_server(self):
        driver.stop(self.server)

    def dump(self):
        os.makedirs(self.out, exist_ok=True)
        for d in self.drivers:
            if d.proc.poll() is None:
                try:
                    d.send("shot " + os.path.join(self.out, d.name + ".png"))
                except Failure:
                    pass
            with open(os.path.join(self.out, d.name + ".commands"), "w") as f:
                f.write("\n".join(d.history) + "\n")
        self.server_log.flush()
        for f in os.listdir(self.root):
            if f.endswith(".stderr"):
                shutil.copy(os.path.join(self.root, f), self.out)
        print("e2e: screens, commands and logs in " + self.out, file=sys.stderr)

    def close(self):
        for d in self.drivers:
            d.close()
        self.stop_server()
        self.server_log.close()
        shutil.rmtree(self.root, ignore_errors=True)


# --- Playing -------------------------------------------------------------------------------------------

TOKEN = re.compile(r"^c_(\w+)\.png$")
DICE = re.compile(r"^dice00\d\.png$")
# Seat panels go round the board clockwise from the local player's corner (y up).
CORNERS = [(-1, -1), (-1, 1), (1, 1), (1, -1)]


def online(d):
    # A flag is stored as its key followed by "true" or "false".
    return (d.get("isOnline") or "").endswith("true")


def sign_in(d):
    """Signs in as a guest once the probe has found the server, so that the server names the account."""
    d.world.until(lambda: online(d) and d.find(picture="btn_guest.png"), 20, d.name + " is online", [d])
    d.tap_node(picture="btn_guest.png")
    d.world.until(lambda: d.find(picture="onlinemultiplyer.png"), 20, d.name + " reaches the lobby", [d])
    d.wait(2)  # the lobby's buttons wake up a moment after it shows


def open_card(d, picture):
    """Swipes the carousel until the card stands in the middle, then taps it."""
    for _ in range(8):
        n = d.find(picture=picture)
        if n is None:
            raise Failure("%s: no card %s" % (d.name, picture))
        if abs(n["x"] - 384) < 30:
            d.tap(n["x"], n["y"])
            d.wait(1.5)
            return
        d.send("drag 600 392 200 392 0.3" if n["x"] > 384 else "drag 200 392 600 392 0.3")
        d.wait(1.5)
    raise Failure("%s: card %s never came to the middle" % (d.name, picture))


def game_over(d):
    """The result overlay of a finished match: EXIT has moved aside and WATCH is gone."""
    n = d.find(picture="ExitBtn.png")
    return n is not None and n["x"] > 500 and 0 < n["y"] < 200


def pieces(nodes):
    """Each colour's tokens in drawing order (online the seats show avatars, not token pictures)."""
    by_colour = {}
    for n in nodes:
        m = TOKEN.match(n["picture"])
        if m:
            by_colour.setdefault(m.group(1), []).append(n)
    return by_colour


def board(nodes):
    """The tokens per colour as sorted positions, or None while no board is shown."""
    seats = {c: sorted(n["tag"] for n in ns) for c, ns in pieces(nodes).items()}
    return seats or None


def corner_order(nodes):
    """Colours of the seats in clockwise order from the local player's corner, told by a token that waits
    in its seat's corner (tag -1); None while some colour has no token waiting."""
    corners = {}
    for c, ns in pieces(nodes).items():
        waiting = [n for n in ns if n["tag"] == -1]
        if not waiting:
            return None
        corner = (1 if waiting[0]["x"] > 384 else -1, 1 if waiting[0]["y"] > 512 else -1)
        corners[CORNERS.index(corner)] = c
    return [corners[k] for k in sorted(corners)]


# Where a place's name stands from its picture; the rows below the podium are told apart by their x.
NAME_OFFSETS = {"winner_1.png": (-2, -71), "winner_2.png": (-10, -44), "winner_3.png": (10, -37),
                "winnerNameBg.png": (0, 1)}


def podium(nodes):
    """The name shown at each place of the result overlay, "?" for a place not yet decided."""
    texts = [n for n in nodes if n["text"].strip()]
    first = next((n for n in nodes if n["picture"] == "winner_1.png"), None)
    places = {}
    for n in nodes:
        offset = NAME_OFFSETS.get(n["picture"])
        if offset is None or first is None:
            continue
        x, y = n["x"] + offset[0], n["y"] + offset[1]
        names = [t["text"].strip() for t in texts if abs(t["x"] - x) < 6 and abs(t["y"] - y) < 6]
        key = n["picture"] if n["picture"] != "winnerNameBg.png" else "row%+d" % round(n["x"] - first["x"])
        places[key] = names[0] if names else None
    return places


class Player:
    """Taps for one driver: the dice when its turn arrow shows, else a movable token."""

    def __init__(self, driver, rng):
        self.d = driver
        self.rng = rng
        self.last_board = None
        self.order = None
        self.turns = 0
        self.paused = False  # while the app is away: its frames run, nobody taps

    def step(self):
        d = self.d
        d.wait(0.05)
        if self.paused:
            return
        nodes = d.nodes("^c_|newarrow|dice00|ExitBtn|WatchBtn")
        pictures = {n["picture"]: n for n in nodes}
        if "ExitBtn.png" in pictures:
            watch = pictures.get("WatchBtn.png")
            if watch and watch["x"] > 0:
                d.tap(watch["x"], watch["y"])
            return
        seen = board(nodes)
        if seen:
            self.last_board = seen
            self.order = corner_order(nodes) or self.order
        movable = [n for n in nodes if TOKEN.match(n["picture"]) and n["name"] == "Y"]
        arrow = pictures.get("newarrow.png")
        dice = [n for n in nodes if DICE.match(n["picture"])]
        if movable:
            t = self.rng.choice(movable)
            d.tap(t["x"], t["y"])
        elif arrow and arrow["x"] > -50 and dice:
            d.tap(dice[0]["x"], dice[0]["y"])
            self.turns += 1

    def seats(self, ring_squares_per_seat):
        """The last board seen as server seat -> positions, rotated by this player's seat number.

        A Ludo board is drawn turned so that the local player sits in the first corner: a ring square
        is counted from its own seat's start square to be the same on every screen."""
        my = int(self.d.get("myNo") or 0)
        n = len(self.order)
        ring = ring_squares_per_seat * n

        def unturned(k, tag):
            return (tag - ring_squares_per_seat * k) % ring if ring and 0 <= tag < ring else tag

        return {(k + my) % n: sorted(unturned(k, t) for t in self.last_board.get(c, []))
                for k, c in enumerate(self.order)}


def play_to_end(world, players, seconds, between=None):
    """Plays every player until all screens show a finished match; `between(round)` may disturb it."""
    rounds = [0]

    def over():
        for p in players:
            if p.d.proc.poll() is None:
                p.step()
        rounds[0] += 1
        if between:
            between(rounds[0])
        return all(game_over(p.d) for p in players)

    world.until(over, seconds, "every screen shows the end of the match", drivers=[])


def check_agreement(world, players, ring_squares_per_seat=13):
    """All screens show the same tokens per seat and the same podium, and each balance is the server's."""
    seats = [(p.d.name, p.seats(ring_squares_per_seat)) for p in players]
    for name, s in seats[1:]:
        if s != seats[0][1]:
            raise Failure("boards differ: %s shows %s, %s shows %s" % (seats[0][0], seats[0][1], name, s))
    podia = [(p.d.name, podium(p.d.nodes())) for p in players]
    for name, s in podia:
        if s.get("winner_1.png") in (None, "?") or None in s.values():
            raise Failure("%s shows a podium with a place and no name: %s" % (name, s))
    for name, s in podia[1:]:
        if s != podia[0][1]:
            raise Failure("podia differ: %s shows %s, %s shows %s" % (podia[0][0], podia[0][1], name, s))
    coins = {p.d.get("myID"): int(p.d.get("Coin")) for p in players}
    for p in players:
        p.d.close()
    world.stop_server()
    stored = world.balances()
    for ident, coin in coins.items():
        if stored.get(ident) != coin:
            raise Failure("account %s: the app shows %s coins, the server stored %s" % (ident, coin, stored.get(ident)))


def run(scenario):
    """The command line of one scenario file: runs it in a fresh world, dumps the screens on failure."""
    import argparse
    import random
    ap = argparse.ArgumentParser()
    ap.add_argument("--drive", required=True)
    ap.add_argument("--server-binary", required=True)
    ap.add_argument("--out", default=os.getcwd())
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    world = World(args, scenario.__name__)
    try:
        scenario(world, random.Random(args.seed))
    except Exception:
        world.dump()
        world.close()
        raise
    world.close()
    print("e2e %s: passed" % scenario.__name__)
