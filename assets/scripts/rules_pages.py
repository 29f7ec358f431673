"""The eight pages of the general Ludo rules, 615 wide. Each keeps the heading band on top and the text's
place on the left free for the game's labels, and illustrates its rule on the right with the board,
tokens, dice and arrows of the game.
"""

import asset_script

import _overlays as O
import _style as S

GREEN, BLUE, RED, YELLOW = 0, 1, 2, 3  # colour numbers of the classic seats


def page_1():
    """Whoever brings all four tokens home first wins: blue's four at home, pointed at by the notes."""
    window = (366, 88, 232, 186)
    d = O.rule_page(615, 510, window)
    place = O.board_window(d, window, (362, 512), 1.15)
    x, y = place((341, 512))
    O.glow(d, x, y, 70)
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        O.piece(d, place, (341, 512), BLUE, 1.0, dx * 13, dy * 14)
    O.window_rim(d, window)
    O.arrow(d, "M350 120 Q392 112 414 140", S.GOLD, 8, head=(414, 140, 55))
    O.arrow(d, "M312 205 Q380 236 440 206", S.GOLD, 8, head=(440, 206, -28))
    for sx, sy, r in ((560, 110, 9), (520, 100, 6), (575, 240, 7)):
        d.add(f'<path d="{O.sparkle_path(sx, sy, r)}" fill="#fff6c2"/>')
    return d.svg()


def page_2():
    """A token leaves its yard only on a six."""
    window = (256, 92, 344, 204)
    d = O.rule_page(615, 310, window)
    place = O.board_window(d, window, (195, 745), 0.72)
    spots = O.yard_spots(0)
    for spot in (spots[0], spots[2], spots[3]):
        O.piece(d, place, spot, GREEN, 0.72, size=1 / 0.7)  # waiting tokens stand at full size
    (x0, y0), (x1, y1) = place(spots[1]), place(O.ring_square(0))
    d.add(f'<circle cx="{x0}" cy="{y0}" r="18" fill="none" stroke="#ffffff" stroke-width="3" '
          f'stroke-dasharray="6 5" opacity="0.9"/>')
    O.glow(d, x1, y1, 40)
    O.piece(d, place, O.ring_square(0), GREEN, 0.72)
    O.arrow(d, f"M{x0 + 10} {y0 - 18} Q{(x0 + x1) / 2 + 6} {y0 - 64} {x1 - 6} {y1 - 58}", S.GOLD, 9,
            head=(x1 - 6, y1 - 58, 80))
    O.glow(d, 566, 136, 44)
    O.die(d, 564, 138, 46, 6, turn=-8)
    O.window_rim(d, window)
    return d.svg()


def roll_again(d, x, y, scale=1.0):
    """A die and a round arrow: the seat rolls once more."""
    O.loop_arrow(d, x, y, 34 * scale)
    O.die(d, x + 1, y + 2, 34 * scale, 4, turn=6)


def page_3():
    """A six gives another roll: the six, a round arrow, and the die rolling again."""
    window = (256, 92, 344, 204)
    d = O.rule_page(615, 310, window)
    O.open_window(d, window)
    for i in range(7):
        O.sprite(d, "4p_board_obj_1.png", 282 + i * 50, 276, tint=O.BRIGHT[GREEN] if i == 0 else None)
    O.glow(d, 330, 176, 62)
    O.die(d, 326, 172, 72, 6, turn=-10)
    O.arrow(d, "M384 140 Q428 108 470 134", S.GOLD, 9, head=(470, 134, 35))
    O.loop_arrow(d, 530, 180, 44)
    O.die(d, 532, 184, 44, 3, turn=14)
    for x, y, r in ((300, 112, 8), (372, 232, 6), (590, 120, 7)):
        d.add(f'<path d="{O.sparkle_path(x, y, r)}" fill="#fff6c2"/>')
    O.window_rim(d, window)
    return d.svg()


def page_4():
    """Reaching home gives another roll: a token steps from its home column into the home triangle."""
    window = (256, 92, 344, 204)
    d = O.rule_page(615, 310, window)
    place = O.board_window(d, window, (404, 585), 0.85)
    O.piece(d, place, O.home_square(3, 5), YELLOW, 0.7, 4, -8)
    (x0, y0), (x1, y1) = place(O.home_square(0, 4)), place(O.home_square(0, 5))
    d.add(f'<circle cx="{x0}" cy="{y0}" r="16" fill="none" stroke="#ffffff" stroke-width="3" '
          f'stroke-dasharray="6 5"/>')
    O.glow(d, x1, y1, 46)
    O.piece(d, place, O.home_square(0, 5), GREEN, 0.85)
    O.arrow(d, f"M{x0 - 26} {y0 + 6} Q{x0 - 44} {y1 - 4} {x1 - 22} {y1 - 40}", S.GOLD, 8,
            head=(x1 - 22, y1 - 40, 10))
    roll_again(d, 548, 150)
    O.window_rim(d, window)
    return d.svg()


def page_5():
    """A capture gives another roll: green lands on red, red flies back to its yard."""
    window = (256, 90, 344, 191)
    d = O.rule_page(615, 295, window)
    place = O.board_window(d, window, (215, 540), 0.95)
    (x0, y0), (x1, y1) = place(O.ring_square(5)), place(O.ring_square(7))
    O.burst(d, x1, y1 - 10, 40)
    O.piece(d, place, O.ring_square(7), GREEN, 0.95)
    O.arrow(d, f"M{x0} {y0 - 44} Q{(x0 + x1) / 2} {y0 - 96} {x1 + 14} {y1 - 64}", S.GOLD, 8,
            head=(x1 + 14, y1 - 64, 110))
    d.add(f'<path d="M{x1 - 30} {y1 - 40} Q{x1 - 60} {y1 - 90} {x1 - 92} {y1 - 96}" fill="none" '
          f'stroke="#ffffff" stroke-width="4" stroke-dasharray="3 9" stroke-linecap="round"/>')
    d.add(f'<g transform="rotate(-50 {x1 - 96} {y1 - 92})">')
    O.token(d, x1 - 96, y1 - 70, 50, RED)
    d.add('</g>')
    roll_again(d, 552, 138, 0.9)
    O.window_rim(d, window)
    return d.svg()


def page_6():
    """The starred squares are safe: tokens of different colours share them."""
    window = (256, 90, 344, 191)
    d = O.rule_page(615, 295, window)
    place = O.board_window(d, window, (150, 500), 1.1)
    for point, colours in ((O.ring_square(8), (GREEN, RED)), (O.ring_square(13), (BLUE, YELLOW))):
        x, y = place(point)
        O.glow(d, x, y, 58)
        d.add(f'<circle cx="{x}" cy="{y}" r="36" fill="none" stroke="{S.GOLD}" stroke-width="4" '
              f'stroke-dasharray="2 8" stroke-linecap="round"/>')
        for dx, colour in zip((-11, 11), colours):
            O.piece(d, place, point, colour, 0.95, dx, 2)
        O.gold_star(d, x + 30, y - 30, 14)
    for x, y, r in ((580, 110, 8), (560, 250, 6), (272, 260, 7)):
        d.add(f'<path d="{O.sparkle_path(x, y, r)}" fill="#fff6c2"/>')
    O.window_rim(d, window)
    return d.svg()


def page_7():
    """Out of the yard, once round the board and up the home column: green's whole way, traced."""
    window = (338, 90, 262, 191)
    d = O.rule_page(615, 295, window)
    scale = 0.235
    place = O.board_window(d, window, (384, 512), scale)
    route = [place(O.ring_square(i)) for i in range(51)] + [place(O.home_square(0, j)) for j in range(6)]
    path = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in route)
    d.add(f'<path d="{path}" fill="none" stroke="{S.INK}" stroke-width="7" stroke-linejoin="round"/>'
          f'<path d="{path}" fill="none" stroke="{S.GOLD}" stroke-width="3.5" stroke-linejoin="round"/>')
    hx, hy = route[-1]
    d.add(f'<path d="M{hx} {hy - 9} L{hx - 7} {hy + 3} L{hx + 7} {hy + 3} Z" fill="{S.GOLD}" stroke="{S.INK}" '
          f'stroke-width="2"/>')
    O.piece(d, place, O.ring_square(0), GREEN, 0.5)
    O.window_rim(d, window)
    return d.svg()


def page_8():
    """Three sixes in a row: the third roll is lost."""
    window = (298, 90, 302, 191)
    d = O.rule_page(615, 295, window)
    O.open_window(d, window)
    for i in range(6):
        O.sprite(d, "4p_board_obj_1.png", 322 + i * 51, 258)
    for i, x in enumerate((352, 450, 548)):
        O.die(d, x, 176, 58, 6, turn=(-8, 4, -4)[i])
    d.add('<g opacity="0.93">'
          f'<circle cx="548" cy="176" r="42" fill="none" stroke="{S.INK}" stroke-width="15"/>'
          f'<circle cx="548" cy="176" r="42" fill="none" stroke="#e8262f" stroke-width="9"/>'
          f'<path d="M518 146 L578 206" stroke="{S.INK}" stroke-width="15" stroke-linecap="round"/>'
          f'<path d="M518 146 L578 206" stroke="#e8262f" stroke-width="9" stroke-linecap="round"/></g>')
    for x in (401, 499):
        O.arrow(d, f"M{x - 10} 124 H{x + 4}", S.GOLD, 6, head=(x + 4, 124, 0))
    O.window_rim(d, window)
    return d.svg()


asset_script.main({f"files/rule_{n}.png.svg": f for n, f in
                   ((1, page_1), (2, page_2), (3, page_3), (4, page_4), (5, page_5), (6, page_6), (7, page_7),
                    (8, page_8))}, inputs=O.MATCH_INPUTS)
