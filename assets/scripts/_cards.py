"""The board of the lobby's play cards: one board that is half Ludo and half Snakes & Ladders.

The cards are shown in both lobbies, so their board belongs to both games. The Ludo board keeps its left
nine columns (two yards, the centre and the arms above, below and left of it); the rest of it is a grid
of the Snakes & Ladders squares, tinted as the game tints them, with a ladder and a snake on it. A gold
seam joins the two.

Places on the board are Ludo squares (column, row; fractional) from its top left corner, as
`_lobby.tilted_board` counts them; the grid's squares are CELL of those wide.
"""

import _lobby as lb
import _snakes as sn
import _style as st
from snakes_board import SQUARE_TINTS, TILE, tile

SPLIT = 9  # the first Ludo column that the grid covers
COLUMNS, ROWS = 4, 10
CELL = (15 - SPLIT) / COLUMNS
SEAM = 0.32
# The grid's pieces, ends on square centres as in a match: the ladder climbs the grid's first columns,
# the snake winds down its last ones, its head first.
LADDER = ((0, 9), (1, 1))
SNAKE = [(3, 1), (3.3, 2.3), (2.2, 3.4), (3.2, 4.8), (2.1, 6.2), (3, 7.6), (2.3, 8.6)]


def cell(col, row):
    """Board place of the centre of the grid's square (col, row), counted from its top left square."""
    return SPLIT + (col + 0.5) * CELL, (row + 0.5) * CELL


def hybrid_board(d, cx, cy, size, turn=-14, squash=0.5, bezel=0, piece_scale=1.3):
    """The half-and-half board lying on the table, centred on (cx, cy); returns `at` as tilted_board does.

    `piece_scale` draws the snake and the ladder a little larger than the squares would have them, so that
    they read at the card's size.
    """
    at = lb.tilted_board(d, cx, cy, size, turn=turn, squash=squash, bezel=bezel)
    (ox, oy), (ux, uy), (vx, vy) = at(0, 0), at(1, 0), at(0, 1)
    matrix = f"matrix({ux - ox:.4f} {uy - oy:.4f} {vx - ox:.4f} {vy - oy:.4f} {ox:.2f} {oy:.2f})"
    d.add(f'<g transform="{matrix}">{_grid(d)}</g>')
    k = CELL * size / 15 / TILE * piece_scale  # piece units (a 76-unit square) -> drawing units
    _grid_pieces(d, at, k)
    return at


def _grid(d):
    """The grid's half in board units: a dark green well, the tiles, the goal star and the seam."""
    r = 0.6
    well = d.linear(["#1d5a3c", "#0b2c1e"], 0, 0, 1, 1)
    outline = (f"M{SPLIT} 0 H{15 - r} Q15 0 15 {r} V{15 - r} Q15 15 {15 - r} 15 H{SPLIT} Z")
    out = [f'<path d="{outline}" fill="{well}"/>']
    prefixes = [d.uid("sq"), d.uid("sq")]
    for i, tint in enumerate(SQUARE_TINTS):
        d.define(tile(prefixes[i], 0, 0, tint)[0])
    k = CELL / TILE
    for row in range(ROWS):
        for col in range(COLUMNS):
            parity = (row + col) % 2
            body = tile(prefixes[parity], 0, 0, SQUARE_TINTS[parity])[1]
            out.append(f'<g transform="translate({SPLIT + col * CELL:.3f} {row * CELL:.3f}) scale({k:.5f})">'
                       f'{body}</g>')
    gx, gy = cell(COLUMNS - 1, 0)
    out.append(f'<path d="{lb.star_path(gx, gy, CELL * 0.36, CELL * 0.16)}" fill="{st.GOLD}" stroke="{st.INK}" '
               f'stroke-width="0.07" stroke-linejoin="round"/>')
    seam = d.linear(["#ffe58a", st.GOLD, st.GOLD_DEEP], 0, 0, 1, 0)
    out.append(f'<rect x="{SPLIT - SEAM / 2}" y="-0.05" width="{SEAM}" height="15.1" rx="0.1" fill="{seam}" '
               f'stroke="{st.INK}" stroke-width="0.07"/>')
    out.append(f'<path d="{outline}" fill="none" stroke="{st.INK}" stroke-width="0.22"/>')
    return "".join(out)


def _grid_pieces(d, at, k):
    """The ladder, then the snake over it (ladders lie under snakes, as in a match), in drawing units."""
    def piece_point(col, row):
        x, y = at(*cell(col, row))
        return x / k, y / k

    ladder_defs, ladder_body, _ = sn.ladder(d.uid("cl"), piece_point(*LADDER[0]), piece_point(*LADDER[1]))
    colour, accent, pattern = sn.SNAKE_LOOKS[3]
    sd, sb, _ = sn.snake(d.uid("cs"), [piece_point(c, r) for c, r in SNAKE], colour, accent, pattern, body=44,
                         tip=5, head=1.5)
    d.define(ladder_defs + sd)
    d.add(f'<g transform="scale({k:.4f})">{ladder_body}{sb}</g>')


def climber(at, rung):
    """Where a token stands that has climbed `rung` (0..1) of the way up the ladder."""
    (c0, r0), (c1, r1) = LADDER
    return at(*cell(c0 + (c1 - c0) * rung, r0 + (r1 - r0) * rung))
