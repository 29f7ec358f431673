"""The two board choices of the Snakes & Ladders lobby: play on the default board, or build a board first.

Both are illustrated with the game's own board, pieces, tokens and dice. The caption is the game's label,
drawn on the light band near the bottom of each card.
"""

import asset_script
from _lobby import Drawing, die, disc_token
from _snakes import DEFAULT_BOARD, START, piece, square_centre
from _style import INK, TABLE_BLUE, TABLE_DEEP, shade, vertical_gradient
from snakes_board import BOARD, delete_parts, frame, squares
from snakes_pieces import thumbnail_parts

W, H = 340, 480
CARD = "#f59a32"
BAND = ("#fff6da", "#ffd98c")
WINDOW = (20, 20, 300, 318)  # the illustration's sunken window: x, y, w, h


def board_scene(d, entries, numbers=True):
    """The board with the given pieces, ladders under snakes as in a match, in 768-unit board coordinates."""
    fd, fb = frame(d.uid("fr"))
    sd, sb = squares(d.uid("sq"), numbers)
    d.define(fd + sd)
    out = [fb, sb]
    for ladders_pass in (True, False):
        for start, _, no in entries:
            if (no > 6) != ladders_pass:
                continue
            pd, pb, _ = piece(no, d.uid("pc"))
            d.define(pd)
            out.append(f'<g transform="translate({at(start, START[no])[0]:.1f} {at(start, START[no])[1]:.1f})">'
                       f'{pb}</g>')
    return "".join(out)


def at(square, offset=(0, 0)):
    """Board coordinates (SVG, origin at the board's top left) of a square's centre less a piece offset."""
    cx, cy = square_centre(square)
    return BOARD / 2 + cx - offset[0], BOARD / 2 - (cy - offset[1])


def card(d):
    """The amber card, its sunken window and the light caption band; returns the window's clip."""
    d.panel(4, 2, W - 8, H - 6, CARD, radius=30, lip=10)
    x, y, w, h = WINDOW
    sea = d.radial([shade(TABLE_BLUE, 1.35), (TABLE_BLUE, 0.6), TABLE_DEEP], 0.35, 0.3, 0.9)
    d.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="20" fill="{sea}" stroke="{shade(CARD, 0.55)}" '
          f'stroke-width="3"/>')
    return d.clip(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="20"/>')


def finish(d, clip_id):
    """Rim of the window over the illustration, and the caption band."""
    x, y, w, h = WINDOW
    inner = d.blur(4)
    d.add(f'<g clip-path="{clip_id}"><rect x="{x - 6}" y="{y - 6}" width="{w + 12}" height="{h + 12}" rx="24" '
          f'fill="none" stroke="#000000" stroke-width="14" opacity="0.35" filter="{inner}"/></g>'
          f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="20" fill="none" stroke="{INK}" stroke-width="3"/>')
    gid = d.uid("band")
    d.define(vertical_gradient(gid, *BAND))
    d.add(f'<rect x="18" y="354" width="{W - 36}" height="102" rx="24" fill="{shade(BAND[1], 0.75)}" '
          f'stroke="{INK}" stroke-width="3"/>'
          f'<rect x="18" y="350" width="{W - 36}" height="100" rx="24" fill="url(#{gid})" stroke="{INK}" '
          f'stroke-width="3"/>'
          f'<rect x="38" y="355" width="{W - 76}" height="16" rx="8" fill="#ffffff" opacity="0.6"/>')


def token_on(d, place, colour, r=13):
    disc_token(d, round(place[0], 1), round(place[1], 1), r, colour)


def default_board():
    d = Drawing(W, H)
    clip_id = card(d)
    k = 0.35
    ox, oy = 170 - BOARD * k / 2, 178 - BOARD * k / 2
    d.add(f'<g clip-path="{clip_id}"><g transform="rotate(-4 170 178) translate({ox:.1f} {oy:.1f}) scale({k})" '
          f'filter="{d.shadow(6, 10, 0.5)}">{board_scene(d, DEFAULT_BOARD)}</g>')

    def on_board(square):
        x, y = at(square)
        return ox + x * k, oy + y * k

    token_on(d, on_board(65), "red")
    token_on(d, on_board(27), "yellow")
    token_on(d, on_board(49), "blue")
    die(d, 276, 302, 46, front=6, top=2, side=3, angle=10)
    d.add("</g>")
    finish(d, clip_id)
    return d.svg()


def hand(d, x, y, size):
    """A white gloved hand whose fingertip is at (x, y)."""
    k = size / 100
    shape = ("M40 8 C40 0 53 0 53 8 L53 46 C53 40 65 40 65 47 L65 52 C65 46 77 46 77 53 L77 58 C77 52 89 52 89 59 "
             "L89 80 C89 94 77 102 62 102 L52 102 C42 102 35 97 29 89 L13 67 C8 60 17 53 24 58 L40 70 Z")
    d.add(f'<g transform="translate({x} {y}) rotate(-18) scale({k:.3f}) translate(-46 -2)" filter="{d.shadow(2, 4)}">'
          f'<path d="{shape}" fill="#ffffff" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
          f'<path d="M53 46 L53 60 M65 52 L65 62 M77 58 L77 64" stroke="{INK}" stroke-width="4" '
          f'stroke-linecap="round" opacity="0.6"/><path d="M44 14 L44 50" stroke="#dfe5f2" stroke-width="5" '
          f'stroke-linecap="round"/></g>')


def custom_board():
    d = Drawing(W, H)
    clip_id = card(d)
    k = 0.3
    ox, oy = 170 - BOARD * k / 2, 28
    placed = [(8, 49, 7), (83, 63, 4), (65, 84, 9)]
    d.add(f'<g clip-path="{clip_id}"><g transform="translate({ox:.1f} {oy}) scale({k})" '
          f'filter="{d.shadow(5, 8, 0.5)}">{board_scene(d, placed)}</g>')
    # The palette tray under the board with its row of thumbnails.
    d.add(f'<rect x="26" y="272" width="288" height="60" rx="14" fill="#3553b8" stroke="{INK}" stroke-width="2.5"/>'
          f'<rect x="32" y="277" width="276" height="48" rx="10" fill="{shade(TABLE_DEEP, 0.8)}"/>')
    tk = 0.4
    for i, no in enumerate((1, 2, 5, 6, 8, 10)):
        td, tb = thumbnail_parts(no, d.uid("th"))
        d.define(td)
        d.add(f'<g transform="translate({40 + i * 46} {279}) scale({tk})">{tb}</g>')
    # Each placed piece carries its delete cross on its start point, as in the editor.
    for start, _, no in placed:
        xd, xb = delete_parts(d.uid("x"))
        d.define(xd)
        x, y = at(start)
        d.add(f'<g transform="translate({ox + x * k - 7.5:.1f} {oy + y * k - 7.5:.1f}) scale(0.3)">{xb}</g>')
    # A snake on its way from the tray to the board: lifted, so its shadow falls further.
    pd, pb, _ = piece(1, d.uid("drag"))
    d.define(pd)
    sx, sy = 118, 182
    d.add(f'<path d="M56 278 C50 262 60 250 {sx - 8} {sy + 62}" fill="none" stroke="#ffffff" stroke-width="4.5" '
          f'stroke-dasharray="1 9" stroke-linecap="round"/>'
          f'<g transform="translate({sx} {sy}) rotate(8) scale(0.44)" filter="{d.shadow(5, 12, 0.45)}">{pb}</g>')
    hand(d, sx + 14, sy + 4, 54)
    d.add("</g>")
    finish(d, clip_id)
    return d.svg()


OUTPUTS = {
    "files/play_with_defual_boad.png.svg": default_board,
    "files/play_with_custom_boad.png.svg": custom_board,
}

if __name__ == "__main__":
    asset_script.main(OUTPUTS, inputs=["assets/scripts/snakes_board.py", "assets/scripts/snakes_pieces.py"])
