"""Two players meet in a random two-seat Snakes & Ladders room and play it to the end."""

import harness


def snakes_random(world, rng):
    players = []
    for name in ("a", "b"):
        d = world.add(name)
        harness.sign_in(d)
        d.tap_node(picture="S1_btn_snakes.png")
        world.until(lambda: d.find(picture="S1_btn_ludo.png"), 20, d.name + " reaches the other lobby", [d])
        d.wait(2)
        harness.open_card(d, "onlinemultiplyer.png")
        d.tap_node(picture="2p_btn.png")
        d.wait(0.5)
        players.append(harness.Player(d, rng))
    for p in players:
        p.d.tap_node(picture="Start.png")
    harness.play_to_end(world, players, 600)
    harness.check_agreement(world, players, ring_squares_per_seat=0)


if __name__ == "__main__":
    harness.run(snakes_random)
