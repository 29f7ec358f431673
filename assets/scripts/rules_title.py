"""The frame of the rules help and its title page.

The title page shows what the game is played with: the tokens, the dice and the board, each in a window
of the blue table beside the plate where the game writes its caption.
"""

import asset_script

import _overlays as O
import _style as S



def frame():
    """742 x 890: a chunky dark frame around the page list (660 x 773, 41 from the left, 59 from the
    bottom)."""
    d = O.Drawing(742, 890)
    O.popup(d, 2, 2, 738, 886, radius=40, lip=14)
    O.well(d, 36, 52, 670, 786, radius=26, fill="#0c112a", opacity=0.95)
    for x in (90, 250, 492, 652):
        d.add(f'<circle cx="{x}" cy="31" r="6" fill="{S.GOLD}" stroke="{S.INK}" stroke-width="2.5"/>')
    O.gold_star(d, 371, 30, 16)
    return d.svg()


def caption_plate(d, cx, cy, w, h):
    d.add(f'<rect x="{cx - w / 2}" y="{cy - h / 2}" width="{w}" height="{h}" rx="{min(h / 2, 24)}" '
          f'fill="{O.mul(S.POPUP, 0.7)}" stroke="{S.GOLD}" stroke-width="3"/>'
          f'<rect x="{cx - w / 2 + 10}" y="{cy - h / 2 + 5}" width="{w - 20}" height="8" rx="4" fill="#ffffff" '
          f'opacity="0.12"/>')


def window(d, x, y, w, h):
    table = d.radial("#2d5ec8", S.TABLE_BLUE, 0.3, 0.25, 0.9)
    d.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="22" fill="{table}" stroke="{S.INK}" '
          f'stroke-width="3"/>')


def title_page():
    """615 x 820. Title at (238, 59); captions at (494, 393) Tokens, (112, 530) Dice, (496, 695) Board."""
    d = O.Drawing(615, 820)
    face = d.gradient(O.mul(S.POPUP, 1.35), O.mul(S.POPUP, 0.95))
    d.add(f'<rect x="3" y="3" width="609" height="814" rx="28" fill="{face}" stroke="{S.INK}" stroke-width="4"/>'
          f'<rect x="10" y="10" width="595" height="800" rx="22" fill="none" stroke="{S.POPUP_EDGE}" '
          f'stroke-width="2"/>')
    # Title plate, and a die and a token beside it.
    caption_plate(d, 238, 62, 280, 96)
    O.die(d, 430, 66, 54, 5, turn=-12)
    O.token(d, 530, 104, 84, 2)
    for x, y, r in ((480, 26, 9), (585, 40, 7), (388, 110, 6)):
        d.add(f'<path d="{O.sparkle_path(x, y, r)}" fill="#fff6c2"/>')
    # Tokens: the four classic colours in front, the eight others on a shelf behind.
    window(d, 20, 134, 575, 306)
    for i in range(8):  # colour numbers 4 to 11
        row, col = divmod(i, 4)
        O.token(d, 420 + col * 42 + row * 21, 210 + row * 60, 56, 4 + i)
    for i in range(4):
        O.token(d, 86 + i * 84, 404 - (i % 2) * 20, 118, i)
    caption_plate(d, 494, 393, 196, 68)
    # Dice.
    window(d, 20, 456, 575, 160)
    caption_plate(d, 112, 530, 180, 68)
    for cx, cy, size, value, turn in ((282, 540, 86, 6, -10), (404, 536, 76, 3, 8), (522, 542, 82, 5, -4)):
        O.die(d, cx, cy, size, value, turn=turn)
    # The board, seen at a slant, with a token or two on it.
    window(d, 20, 632, 575, 174)
    caption_plate(d, 496, 695, 140, 116)
    s = 0.28

    def slant(p):  # design-area point -> page point, through the same turn and squash as the board
        x, y = p[0] - 384, p[1] - 512
        return 222 + s * (x - y) * 0.7071, 719 + s * (x + y) * 0.7071 * 0.52

    d.add(f'<g transform="translate(222 719) scale({s} {s * 0.52}) rotate(45) translate(-384 -512)">')
    O.draw_board(d, 6, 134, 1.0)
    d.add('</g>')
    for point, colour in ((O.ring_square(3), 0), (O.ring_square(21), 1), (O.ring_square(33), 2),
                          (O.home_square(3, 2), 3)):
        x, y = slant(point)
        O.token(d, x, y + 3, 44, colour)
    return d.svg()


asset_script.main({
    "files/rule_bg.png.svg": frame,
    "files/rule_0.png.svg": title_page,
}, inputs=O.MATCH_INPUTS)
