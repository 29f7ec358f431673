"""A Ludo match survives one player's trip to the background and another's kill and restart."""

import time

import harness

AWAY_SECONDS = 3


def ludo_reconnect(world, rng):
    players = []
    for name in ("a", "b"):
        d = world.add(name)
        harness.sign_in(d)
        harness.open_card(d, "onlinemultiplyer.png")
        d.tap_node(picture="2p_btn.png")
        d.tap_node(picture="mode_1.png")
        d.wait(0.5)
        players.append(harness.Player(d, rng))
    for p in players:
        p.d.tap_node(picture="Start.png")
    away, killed = players
    plan = {"phase": 0, "since": 0.0}

    def disturb(_round):
        now = time.monotonic()
        if plan["phase"] == 0 and away.turns >= 2 and killed.turns >= 2:
            away.d.send("background")
            away.paused = True
            plan.update(phase=1, since=now)
        elif plan["phase"] == 1 and now - plan["since"] > AWAY_SECONDS:
            away.d.send("foreground")
            away.paused = False
            plan.update(phase=2, since=now)
        elif plan["phase"] == 2 and now - plan["since"] > AWAY_SECONDS:
            restart(killed)
            plan.update(phase=3)

    def restart(p):
        p.d.kill()
        p.d.start()

        def asked():
            if p.d.find(picture="btn_guest.png"):
                p.d.tap_node(picture="btn_guest.png")
            return p.d.find(text="Yes")

        world.until(asked, 60, "the restarted app offers to rejoin", [p.d])
        p.d.tap_node(text="Yes")

    harness.play_to_end(world, players, 600, disturb)
    if plan["phase"] != 3:
        raise harness.Failure("the match ended before both disturbances (phase %d)" % plan["phase"])
    harness.check_agreement(world, players)


if __name__ == "__main__":
    harness.run(ludo_reconnect)
