#!/usr/bin/env python3
"""The game killed (SIGKILL) at seeded random moments while it writes its settings, then restarted on the
same data directory, which must hold a consistent state every time.

    tests/kill/game_kill.py --drive build/tavlomi-drive [--rounds N] [--seed S]

Each round starts the game, checks what the last kill left against what the interrupted action may have
written, lets one action run (sign-in, a spin of the lucky wheel, a VS COMPUTER match of Ludo or of Snakes &
Ladders, START in the board editor, a new name or country) and kills the game at a random moment of it.
Settings that move together must be found together: a wheel prize with its spin time, a computer win with
its game, every counter change with the flag that sends it to the server; the board file is whole.
Exit status 1 and the seed, round and reason on the first inconsistency.
"""
import argparse
import os
import plistlib
import random
import shutil
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from driver import Driver, Gone  # noqa: E402

LUDO_LOBBY, SNAKES_LOBBY = 1, 7
LOBBIES = {LUDO_LOBBY, SNAKES_LOBBY}
SIGN_IN = 9
GUEST_BUTTON = (384, 252)
WHEEL_PRIZES = {0, 100, 250, 500, 1000, 2000, 3000, 5000}
COUNTERS = ["Coin", "totalPlayVsComp", "vsCompWin", "StotalPlayVsComp", "SvsCompWin", "Country", "MyLvl"]
TEXTS = ["PlayerName", "lastSpinTime", "isUpdateData", "isLogIn", "totalSnakeAndLadder"]
NAMES = ["Asha", "Ravi", "नमस्ते", "Zed"]
# Rows of the country list as it first opens: (y, country number).
COUNTRY_ROWS = [(489, 7), (433, 8), (377, 9), (321, 10)]
BOARD_FILE = "tessst.plist"
BOARD_COUNT = "totalSnakeAndLadder"


class Inconsistent(Exception):
    pass


class Game(Driver):
    """One start of the game on the shared data directory, its stderr added to the run's log."""

    def __init__(self, drive, data_dir, seed, log_path):
        super().__init__(drive, "game", data_dir, log_path)
        self.launch(["--seed", str(seed)])

    def send(self, line):
        """The answer as it came: what a command did is for the checks to judge."""
        return self.ask(line)

    def kill(self):
        """SIGKILL, also from the timer's thread: a command waiting on the closed pipes raises Gone."""
        super().kill()
        for stream in (self.proc.stdin, self.proc.stdout):
            try:
                stream.close()
            except OSError:
                pass


def integer(values, key):
    text = values[key]
    if text is None:
        return 0
    if text.lstrip("-").isdigit() and str(int(text)) == text:
        return int(text)
    raise Inconsistent(f"{key} holds {text!r}, not a whole number")


def read_settings(driver):
    values = {key: driver.get(key) for key in COUNTERS + TEXTS}
    for key in COUNTERS:
        integer(values, key)
    return values


def reach_lobby(driver, signed_in=False):
    """The game must reach a lobby by itself; only the sign-in screen asks for a tap, until it is done."""
    driver.send("wait 4")
    for _ in range(3):
        scene = driver.scene()
        if scene in LOBBIES:
            return
        if scene == SIGN_IN and signed_in:
            raise Inconsistent("the sign-in was stored, yet the restart asks for it again")
        if scene == SIGN_IN:
            driver.send("tap %d %d" % GUEST_BUTTON)
        driver.send("wait 2")
    raise Inconsistent(f"the restart stays in scene {scene}, not in a lobby")


def check_store_files(data_dir):
    damaged = [name for name in os.listdir(data_dir) if ".damaged-" in name]
    if damaged:
        raise Inconsistent(f"the settings store was found damaged and moved aside: {damaged}")


def board_entries(data_dir):
    """The number of entries in the board file; None when there is none. A file cut short fails here."""
    path = os.path.join(data_dir, BOARD_FILE)
    if not os.path.exists(path):
        return None
    try:
        with open(path, "rb") as f:
            return len(plistlib.load(f))
    except Exception as error:  # noqa: BLE001 - any parse failure is a half-written file
        raise Inconsistent(f"the board file is not whole: {error}")


def check_board_count(before, after, entries, strict):
    """The count is committed with the frame after the file is renamed into place: a kill between them
    leaves the old count, which the reader refuses in favour of the standard board (a failure when
    `strict`), but never a count of its own."""
    count = after[BOARD_COUNT]
    if entries is None or count in (None, "0") or int(count) == entries:
        return
    gap = f"the board file holds {entries} entries, the settings say {count}"
    if strict or before is None or count != before[BOARD_COUNT]:
        raise Inconsistent(gap)
    print(f"note: {gap}: the kill fell between the file and its count")


def check_restart(before, after, action):
    """What `action`, killed at any moment, may have changed between `before` and `after`."""
    changed = {key for key in COUNTERS + TEXTS if before[key] != after[key]}
    may_change = {
        "sign-in": set(COUNTERS + TEXTS),
        "wheel": {"Coin", "lastSpinTime", "isUpdateData"},
        "ludo": {"totalPlayVsComp", "vsCompWin", "isUpdateData", "MyLvl"},
        "snakes": {"StotalPlayVsComp", "SvsCompWin", "isUpdateData", "MyLvl", BOARD_COUNT},
        "editor": {"SvsCompWin", "isUpdateData", "MyLvl", BOARD_COUNT},
        "name": {"PlayerName", "isUpdateData"},
        "country": {"Country", "isUpdateData"},
    }[action]
    if changed - may_change:
        raise Inconsistent(f"{action} changed {sorted(changed - may_change)}")
    for plays, wins in (("totalPlayVsComp", "vsCompWin"), ("StotalPlayVsComp", "SvsCompWin")):
        if integer(after, wins) > integer(after, plays):
            raise Inconsistent(f"{wins} {after[wins]} is more than {plays} {after[plays]}")
    if action == "wheel":
        gained = integer(after, "Coin") - integer(before, "Coin")
        spun = after["lastSpinTime"] != before["lastSpinTime"]
        if not spun and gained != 0:
            raise Inconsistent(f"{gained} coins without a spin")
        if spun and gained not in WHEEL_PRIZES:
            raise Inconsistent(f"a spin paid {gained}, which the wheel does not hold")
    if action in ("ludo", "snakes", "editor"):
        ludo = action == "ludo"
        plays, wins = ("totalPlayVsComp", "vsCompWin") if ludo else ("StotalPlayVsComp", "SvsCompWin")
        played = integer(after, plays) - integer(before, plays)
        won = integer(after, wins) - integer(before, wins)
        # The editor's match was counted as the editor opened, before this kill's span.
        counted = 1 if action == "editor" else played
        if played not in (0, 1) or (action == "editor" and played) or won not in (0, counted):
            raise Inconsistent(f"one match booked {played} games and {won} wins")
    if action == "name" and after["PlayerName"] not in (before["PlayerName"], *NAMES):
        raise Inconsistent(f"the name reads {after['PlayerName']!r}")
    countries = {before["Country"], *(str(number) for _, number in COUNTRY_ROWS)}
    if action == "country" and after["Country"] not in countries:
        raise Inconsistent(f"the country reads {after['Country']!r}")
    offline_books = {"Coin", "totalPlayVsComp", "vsCompWin", "StotalPlayVsComp", "SvsCompWin"} & changed
    if offline_books and after["isUpdateData"] != "isUpdateDatatrue":
        raise Inconsistent(f"{sorted(offline_books)} changed but are not marked to reach the server")


def prepare(driver):
    """Makes the wheel spinnable again."""
    driver.send("set lastSpinTime 0")
    driver.send("wait 0.2")


def open_wheel(driver, rng):
    driver.send("tap 83 804")
    driver.send("wait 1")


def spin_wheel(driver, rng):
    driver.send("tap 406 70")
    driver.send("wait 8")


def to_lobby(driver, lobby):
    if driver.scene() == lobby:
        return
    driver.send("wait 1.5")  # the switch to the other game opens a second after the lobby
    driver.send("tap 690 804")
    driver.send("wait 3")


def play_to_result(driver, rng):
    """Rolls and moves for the player until the match is over and a lobby shows again."""
    for _ in range(600):
        state = driver.send("state c_")
        if state.get("scene") in LOBBIES:
            return
        movable = [n for n in state["nodes"] if n["name"] not in ("", "N") and n["opacity"] > 0]
        if movable:
            token = rng.choice(movable)
            driver.send("tap %d %d" % (token["x"], token["y"]))
        else:
            driver.send("tap 210 64")
        driver.send("wait 0.7")


def play_ludo(driver, rng):
    driver.send("tap 384 392")
    driver.send("wait 1")
    driver.send("tap 504 877")  # the quick rules, for a short match
    driver.send("tap 204 607")
    driver.send("tap 384 82")
    driver.send("wait 3")
    play_to_result(driver, rng)


def play_snakes(driver, rng):
    """A match on the standard board, which is written to the board file as the match starts."""
    driver.send("tap 384 392")
    driver.send("wait 1")
    driver.send("tap 294 672")
    driver.send("tap 384 212")
    driver.send("wait 1")
    driver.send("tap 194 512")
    driver.send("wait 3")
    play_to_result(driver, rng)


def placed_pieces(driver):
    return sum(1 for n in driver.send("state ns_")["nodes"] if n["picture"].startswith("ns_"))


def open_editor(driver, rng):
    """Opens the board editor and places three snakes and three ladders, trying spots until each holds."""
    driver.send("tap 384 392")
    driver.send("wait 1")
    driver.send("tap 294 672")
    driver.send("tap 384 212")
    driver.send("wait 1")
    driver.send("tap 574 512")
    driver.send("wait 3")
    spots = [(x, y) for y in (300, 450, 600, 750) for x in (120, 270, 420, 570, 700)]
    rng.shuffle(spots)
    for thumb, scrolled in ((60, False), (190, False), (320, False), (298, True), (428, True), (558, True)):
        if scrolled:
            driver.send("drag 700 60 100 60 0.5")
            driver.send("wait 0.5")
        count = placed_pieces(driver)
        while spots and placed_pieces(driver) == count:
            x, y = spots.pop()
            driver.send(f"drag {thumb} 60 {x} {y} 0.5")
            driver.send("wait 0.5")
    if placed_pieces(driver) < 6:
        raise Inconsistent("the editor took fewer than six pieces")


def start_editor_board(driver, rng):
    """START in the editor: the board file and its count are written, then the match begins."""
    driver.send("tap 603 941")
    driver.send("wait 3")
    play_to_result(driver, rng)


def tap_picture(driver, picture):
    """Taps the picture where it is now; buttons beside a name move with its length."""
    nodes = [n for n in driver.send("state " + picture)["nodes"] if n["picture"] == picture]
    if not nodes:
        raise Inconsistent(f"{picture} is not on the screen")
    driver.send("tap %d %d" % (nodes[-1]["x"], nodes[-1]["y"]))


def edit_name(driver, rng):
    driver.send("tap 50 976")
    driver.send("wait 1")
    tap_picture(driver, "Edit.png")
    driver.send("wait 0.5")
    for _ in range(20):
        driver.send("key backspace")
    driver.send("type " + rng.choice(NAMES))


def save_name(driver, rng):
    tap_picture(driver, "p_btn_save_name.png")
    driver.send("wait 1")


def open_countries(driver, rng):
    driver.send("tap 139 972")
    driver.send("wait 1")


def pick_country(driver, rng):
    y, _ = rng.choice(COUNTRY_ROWS)
    driver.send("tap 476 %d" % y)
    driver.send("wait 1")


# What each action does before its kill span begins, and what it does during it.
SET_UPS = {"wheel": open_wheel, "editor": open_editor, "name": edit_name, "country": open_countries}
ACTIONS = {"wheel": spin_wheel, "ludo": play_ludo, "snakes": play_snakes, "editor": start_editor_board,
           "name": save_name, "country": pick_country}
# Seconds of wall time that each action takes at most, the span of its kill moments.
SPANS = {"sign-in": 1.0, "wheel": 0.6, "ludo": 6.0, "snakes": 6.0, "editor": 1.0, "name": 0.2, "country": 0.2}


def run_action(driver, action, rng):
    """Runs `action` while a timer kills the game at a random moment of it."""
    timer = threading.Timer(rng.uniform(0, SPANS[action]), driver.kill)
    timer.start()
    try:
        if action == "sign-in":
            reach_lobby(driver)
        else:
            ACTIONS[action](driver, rng)
        while timer.is_alive():
            driver.send("wait 0.05")
    except Gone:
        pass
    timer.join()
    driver.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drive", required=True)
    parser.add_argument("--rounds", type=int, default=int(os.environ.get("TAVLOMI_KILL_ROUNDS", "100")))
    parser.add_argument("--seed", type=int, default=int(os.environ.get("TAVLOMI_KILL_SEED", "1")))
    parser.add_argument("--only", choices=sorted(ACTIONS), help="kill during this action only")
    parser.add_argument("--strict-board", action="store_true",
                        help="fail when a kill leaves the board file with the count of the board before it")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="tavlomi-game-kill-")
    data_dir = os.path.join(work, "data")
    os.makedirs(data_dir)
    log_path = os.path.join(work, "game.log")
    before, action = None, "sign-in"
    # (action, whether the kill left any of its changes): both kinds should turn up.
    outcomes = {}
    for round_no in range(args.rounds):
        driver = Game(args.drive, data_dir, args.seed + round_no, log_path)
        try:
            if before is None:
                run_action(driver, "sign-in", rng)
                driver = Game(args.drive, data_dir, args.seed + round_no, log_path)
            check_store_files(data_dir)
            reach_lobby(driver, before is not None and before["isLogIn"] == "isLogIntrue")
            after = read_settings(driver)
            check_board_count(before, after, board_entries(data_dir), args.strict_board)
            if before is not None:
                check_restart(before, after, action)
                written = any(before[key] != after[key] for key in COUNTERS + TEXTS)
                outcomes[(action, written)] = outcomes.get((action, written), 0) + 1
            action = args.only or rng.choice(sorted(ACTIONS))
            to_lobby(driver, SNAKES_LOBBY if action in ("snakes", "editor") else LUDO_LOBBY)
            prepare(driver)
            if action in SET_UPS:
                SET_UPS[action](driver, rng)
            before = read_settings(driver)
            run_action(driver, action, rng)
        except (Inconsistent, Gone) as error:
            what = "the game stopped answering" if isinstance(error, Gone) else str(error)
            print(f"seed {args.seed}, round {round_no}, after {action}: {what}; log {log_path}")
            return 1
        finally:
            driver.kill()
    summary = ", ".join(f"{a} {'written' if w else 'lost'} {n}"
                        for (a, w), n in sorted(outcomes.items()))
    print(f"{args.rounds} kills, every restart consistent ({summary})")
    shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
