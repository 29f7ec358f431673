"""The server is killed in the middle of a Ludo match and started again on its database: both players
see the reconnecting notice, come back to the lobby, and get the entry of the match that was cut short."""

import signal
import time

import harness

START_COINS = 10000
NOTICE = "Network Connection failed"


def notice_shown(d):
    return any(NOTICE in n["text"] for n in d.nodes(NOTICE))


def in_lobby(d):
    return d.send("state x^")["scene"] == 1


def server_restart(world, rng):
    players = []
    for name in ("a", "b"):
        d = world.add(name)
        harness.sign_in(d)
        harness.open_card(d, "onlinemultiplyer.png")
        d.tap_node(picture="2p_btn.png")
        d.wait(0.5)
        players.append(harness.Player(d, rng))
    for p in players:
        p.d.tap_node(picture="Start.png")
    deadline = time.monotonic() + 120
    while not all(p.turns >= 2 for p in players):
        if time.monotonic() > deadline:
            raise harness.Failure("the players never had two turns each")
        for p in players:
            p.step()
    entries = [int(p.d.get("Coin")) for p in players]
    if entries != [START_COINS - 500] * 2:
        raise harness.Failure("entries not taken: %s" % entries)

    world.server.send_signal(signal.SIGKILL)
    world.server.wait()
    world.until(lambda: all(notice_shown(p.d) for p in players), 30, "the reconnecting notice")
    world.start_server()
    world.until(lambda: all(in_lobby(p.d) for p in players), 90, "both players back in the lobby")
    for p in players:
        p.d.wait(2)

    coins = {p.d.get("myID"): int(p.d.get("Coin")) for p in players}
    world.stop_server()
    stored = world.balances()
    for ident, coin in coins.items():
        if coin != START_COINS or stored.get(ident) != coin:
            raise harness.Failure("%s: the game shows %d, the server keeps %s, both should be %d"
                                  % (ident, coin, stored.get(ident), START_COINS))


if __name__ == "__main__":
    harness.run(server_restart)
