"""The four pages of the Quick and Arrow modes, 615 wide, laid out like the general rules: heading band on
top, the text's place on the left, the rule shown on the right with the game's board and pieces.
"""

import asset_script

import _overlays as O
import _style as S

GREEN, BLUE, RED, YELLOW = 0, 1, 2, 3  # colour numbers of the classic seats


def padlock(d, x, y, size, open_=True):
    """A gold padlock; open, its shackle lifted and turned aside."""
    s = size / 60.0
    shackle = "M-14 -6 V-22 A14 14 0 0 1 14 -22 V-6" if not open_ else "M-14 -6 V-22 A14 14 0 0 1 14 -22 V-30"
    turn = ' transform="translate(10 -10) rotate(18)"' if open_ else ""
    d.add(f'<g transform="translate({x} {y}) scale({s:.3f})"><g{turn}><path d="{shackle}" fill="none" '
          f'stroke="{S.INK}" stroke-width="13" stroke-linecap="round"/><path d="{shackle}" fill="none" '
          f'stroke="#c9d3ef" stroke-width="7" stroke-linecap="round"/></g>'
          f'<rect x="-22" y="-8" width="44" height="36" rx="9" fill="{d.gradient("#fff09a", S.GOLD_DEEP)}" '
          f'stroke="{S.INK}" stroke-width="4"/><circle cx="0" cy="6" r="5" fill="{S.INK}"/>'
          f'<path d="M0 8 V18" stroke="{S.INK}" stroke-width="4" stroke-linecap="round"/></g>')


def trophy(d, x, y, size):
    """A gold cup with the digit 1: the first prize."""
    s = size / 100.0
    gold = d.gradient("#fff09a", S.GOLD_DEEP)
    d.add(f'<g transform="translate({x} {y}) scale({s:.3f})" stroke="{S.INK}" stroke-width="5" '
          f'stroke-linejoin="round" filter="{d.shadow(3, 4)}">'
          f'<path d="M-30 -40 C-58 -40 -56 -6 -24 -2 M30 -40 C58 -40 56 -6 24 -2" fill="none" stroke-width="10"/>'
          f'<path d="M-30 -40 C-58 -40 -56 -6 -24 -2 M30 -40 C58 -40 56 -6 24 -2" fill="none" stroke="{S.GOLD}" '
          f'stroke-width="5"/>'
          f'<path d="M-36 -48 H36 C36 -4 18 10 0 12 C-18 10 -36 -4 -36 -48 Z" fill="{gold}"/>'
          f'<path d="M-8 12 H8 V28 H-8 Z" fill="{S.GOLD_DEEP}"/>'
          f'<rect x="-28" y="28" width="56" height="16" rx="5" fill="#7a3fe0"/></g>'
          f'<path d="M{x - 24 * s} {y - 40 * s} Q{x - 22 * s} {y - 10 * s} {x - 8 * s} {y}" fill="none" '
          f'stroke="#ffffff" stroke-width="{4 * s:.1f}" stroke-linecap="round" opacity="0.6"/>'
          f'<text x="{x}" y="{y - 8 * s}" text-anchor="middle" font-family="Cherry Bomb" font-size="{34 * s:.1f}" '
          f'fill="#ffffff" stroke="{S.INK}" stroke-width="{5 * s:.1f}" paint-order="stroke">1</text>')


def roll_again(d, x, y, r=30):
    O.loop_arrow(d, x, y, r)
    O.die(d, x + 1, y + 2, r, 4, turn=6)


def page_9():
    """Quick mode: the home column stays locked until the seat has captured once."""
    window = (298, 90, 302, 191)
    d = O.rule_page(615, 295, window)
    place = O.board_window(d, window, (366, 776), 0.9)
    hx, hy = place(O.home_square(0, 0))
    # The capture that opens the way: green over red, red knocked aside.
    cx, cy = 352, 168
    O.burst(d, cx, cy - 6, 34)
    d.add(f'<g transform="rotate(-60 {cx - 24} {cy + 4})">')
    O.token(d, cx - 24, cy + 18, 40, RED)
    d.add('</g>')
    O.token(d, cx + 6, cy + 24, 50, GREEN)
    O.arrow(d, f"M{cx + 30} {cy - 30} Q{hx - 20} {cy - 60} {hx - 16} {hy - 30}", S.GOLD, 7, head=(hx - 16, hy - 30, 80))
    O.arrow(d, f"M{hx} {hy - 30} V{hy - 74}", "#ffffff", 7, head=(hx, hy - 74, -90))
    O.glow(d, hx, hy, 40)
    padlock(d, hx + 4, hy - 2, 40)
    O.piece(d, place, O.ring_square(50), GREEN, 0.75)
    O.window_rim(d, window)
    return d.svg()


def page_10():
    """Quick mode: the first token home takes the first prize."""
    window = (316, 92, 284, 190)
    d = O.rule_page(615, 340, window)
    place = O.board_window(d, window, (420, 512), 0.72)
    O.piece(d, place, O.ring_square(20), RED, 0.72)
    O.piece(d, place, O.ring_square(31), BLUE, 0.72)
    x, y = place(O.home_square(0, 5))
    O.glow(d, x, y - 10, 56)
    O.piece(d, place, O.home_square(0, 5), GREEN, 0.9)
    O.glow(d, 548, 170, 60)
    trophy(d, 548, 176, 92)
    for sx, sy, r in ((510, 112, 8), (592, 128, 6), (580, 244, 7)):
        d.add(f'<path d="{O.sparkle_path(sx, sy, r)}" fill="#fff6c2"/>')
    O.window_rim(d, window)
    d.add(f'<path d="M60 296 H555" stroke="{S.POPUP_EDGE}" stroke-width="2" stroke-linecap="round"/>')
    return d.svg()


def page_11():
    """Arrow mode: a token ending on the tail of the corner arrow jumps to its head, and rolls again."""
    window = (362, 92, 238, 234)
    d = O.rule_page(615, 340, window)
    place = O.board_window(d, window, (334, 592), 0.95)
    steps = [place(O.ring_square(i)) for i in (2, 3, 4)]
    (x4, y4), (x5, y5) = steps[-1], place(O.ring_square(5))
    path = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in steps)
    d.add(f'<path d="{path}" fill="none" stroke="#ffffff" stroke-width="5" stroke-dasharray="3 10" '
          f'stroke-linecap="round"/><circle cx="{x4}" cy="{y4}" r="19" fill="none" stroke="#ffffff" '
          f'stroke-width="3" stroke-dasharray="6 5"/>')
    # The corner arrow of the Arrow mode, from its tail on square 4 to its head on square 5.
    O.arrow(d, f"M{x4 + 4} {y4 + 4} L{x4 + (x5 - x4) * 0.62:.1f} {y4 + (y5 - y4) * 0.62:.1f}", S.GOLD, 11,
            head=(x4 + (x5 - x4) * 0.62, y4 + (y5 - y4) * 0.62, -135))
    O.glow(d, x5, y5 - 8, 40)
    O.piece(d, place, O.ring_square(5), GREEN, 0.85, -6, -16)
    roll_again(d, 556, 282)
    O.window_rim(d, window)
    return d.svg()


def page_12():
    """Arrow mode: the round arrow before the home column takes its own token straight in."""
    window = (362, 92, 238, 234)
    d = O.rule_page(615, 340, window)
    place = O.board_window(d, window, (404, 790), 1.1)
    (x0, y0), (x1, y1) = place(O.ring_square(48)), place(O.home_square(0, 0))
    d.add(f'<circle cx="{x0}" cy="{y0}" r="20" fill="none" stroke="#ffffff" stroke-width="3" '
          f'stroke-dasharray="6 5"/>')
    O.arrow(d, f"M{x0} {y0 + 18} C{x0 + 6} {y0 + 76} {x1 - 6} {y1 + 76} {x1} {y1 + 28}", S.GOLD, 10,
            head=(x1, y1 + 28, -92))
    O.glow(d, x1, y1, 44)
    O.piece(d, place, O.home_square(0, 0), GREEN, 1.05)
    roll_again(d, 552, 136)
    O.window_rim(d, window)
    return d.svg()


asset_script.main({f"files/rule_{n}.png.svg": f for n, f in ((9, page_9), (10, page_10), (11, page_11),
                                                               (12, page_12))}, inputs=O.MATCH_INPUTS)
