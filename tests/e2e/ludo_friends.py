"""A creates a friends room, B types its code and joins, the host starts, and they play to the end."""

import harness


def ludo_friends(world, rng):
    a, b = world.add("a"), world.add("b")
    for d in (a, b):
        harness.sign_in(d)
        harness.open_card(d, "playwithfreind.png")
    a.tap_node(text="Create")
    code = world.until(lambda: a.get("roomID"), 30, "the host's room has a code", [a])
    box = world.until(lambda: b.nodes("Enter Code"), 10, "b shows the code box", [b])[0]
    b.tap(box["x"], box["y"])
    b.send("type " + code)
    b.send("key enter")
    b.tap_node(text="Join")

    def started():
        start = a.find(picture="Start.png")
        if start:
            a.tap(start["x"], start["y"])
        return all(harness.board(d.nodes("^c_")) and not d.find(picture="Start.png") for d in (a, b))

    world.until(started, 60, "the host starts the room and both boards show")
    players = [harness.Player(d, rng) for d in (a, b)]
    harness.play_to_end(world, players, 600)
    harness.check_agreement(world, players)


if __name__ == "__main__":
    harness.run(ludo_friends)
