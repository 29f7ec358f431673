"""Two players meet in a random two-seat Ludo room and play it to the podium."""

import harness


def ludo_random(world, rng):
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
    harness.play_to_end(world, players, 400)
    harness.check_agreement(world, players)


if __name__ == "__main__":
    harness.run(ludo_random)
