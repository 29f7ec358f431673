"""The Ludo boards of 4, 5 and 6 seats: the ring square, the corner piece of squares 4 and 5, the home
and, on 4 seats, the last home-column square.

Each piece is computed from the places where the game puts it (the tables of _ludo), so that the pieces
close at those places. A piece that the game places a little off (the corner pieces of the 5- and 6-seat
boards stand at places of their own) gets the best fit over all its places, and its dark edge reaches a
little further under the pieces that the game lays after it, so that no gap opens; pieces laid before
it are not covered by more than the misfit.
"""

import math

import asset_script

import _ludo as L

SHEET = "sheets/ImgData-2"
SEAM = 0.25      # every piece reaches this far under the pieces laid before it: no light between them
UNDER_HOME = 1.5  # the corner piece's edge hidden under the home column, which is laid after it
MISFIT = 4.0      # a piece whose places disagree by more than this has a wrong place in the tables


def square_size(n):
    """The ring square fills whole pixels and reaches just past the step between squares."""
    return math.ceil(4 * L.Board(n).step) / 4


def misfit(ideal, drawn):
    """Per edge of the ideal polygon: how far the drawn polygon's edge lies inside it (a gap), worst end."""
    m = len(ideal)
    area = sum(ideal[i][0] * ideal[(i + 1) % m][1] - ideal[(i + 1) % m][0] * ideal[i][1] for i in range(m))
    sign = 1 if area > 0 else -1
    gaps = []
    for i in range(m):
        (x1, y1), (x2, y2) = ideal[i], ideal[(i + 1) % m]
        length = math.hypot(x2 - x1, y2 - y1)
        nx, ny = sign * (y2 - y1) / length, sign * -(x2 - x1) / length  # outwards
        gaps.append(max(-((px - x1) * nx + (py - y1) * ny) for px, py in (drawn[i], drawn[(i + 1) % m])))
    return gaps


def fitted(regions, placements, reach):
    """The picture polygon for a family of places, and its dark area: each edge reaches past the worst
    gap by reach[edge] (None: never past the polygon)."""
    poly, spread = L.picture_polygon(lambda i: regions[i], placements)
    if spread > MISFIT:
        raise ValueError(f"the places of a board piece disagree by {spread:.1f} units: check the tables in _ludo")
    worst = [0.0] * len(poly)
    for region, pl in zip(regions, placements):
        for e, gap in enumerate(misfit(region, [pl.to_board(p) for p in poly])):
            worst[e] = max(worst[e], gap)
    ink = L.offset(poly, [0.0 if r is None else max(0.0, g) + r for g, r in zip(worst, reach)])
    return poly, ink


def piece(poly, ink):
    w, h = L.frame_size([ink])
    d = L.Drawing(w, h)
    L.tile(d, poly, ink)
    return d


def ring_square(n):
    s = square_size(n) / 2
    poly = [(-s, -s), (s, -s), (s, s), (-s, s)]
    return piece(poly, poly).svg()


def corner_regions(n):
    b = L.Board(n)
    own = b.corner()
    partner = [b.mirror(p) for p in own]
    return [[L.turn(p, (i // 2) * 360 / n) for p in (own if i % 2 == 0 else partner)] for i in range(2 * n)]


def corner(n):
    placements = [L.corner_placement(n, i) for i in range(2 * n)]
    # Edges: the square before it, the board's outline, the partner across the bisector, the home column.
    poly, ink = fitted(corner_regions(n), placements, [SEAM, None, SEAM, UNDER_HOME])
    return piece(poly, ink).svg()


def home_piece(n):
    b = L.Board(n)
    regions = [[L.turn(p, k * 360 / n) for p in b.home_piece()] for k in range(n)]
    poly, ink = fitted(regions, [L.home_placement(n, k, 5) for k in range(n)], [SEAM] * 5)
    d = piece(poly, ink)
    # An engraved star where the tokens come home: the game stands them at the piece's centre.
    r = b.half * 0.55
    d.add(f'<path d="{star_path(d.w / 2, d.h / 2, r, r * 0.45)}" fill="#e5e6e9" stroke="#babdc4" '
          f'stroke-width="1.2" stroke-linejoin="round"/>')
    return d.svg()


def last_step():
    b = L.Board(4)
    regions = [[L.turn(p, k * 90) for p in b.last_step()] for k in range(4)]
    poly, ink = fitted(regions, [L.home_placement(4, k, 4) for k in range(4)], [SEAM, SEAM, 0.0, SEAM])
    d = piece(poly, ink)
    # A chevron towards home, engraved.
    s = b.half * 0.5
    d.add(f'<path d="M{d.w / 2 - s} {d.h / 2 + s * 0.3} L{d.w / 2} {d.h / 2 - s * 0.7} L{d.w / 2 + s} '
          f'{d.h / 2 + s * 0.3}" fill="none" stroke="#c6c8cd" stroke-width="{s * 0.45:.2f}" '
          f'stroke-linecap="round" stroke-linejoin="round"/>')
    return d.svg()


def star_path(cx, cy, outer, inner, points=5):
    pts = []
    for i in range(2 * points):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


OUTPUTS = {}
for seats in (4, 5, 6):
    OUTPUTS[f"{SHEET}/{seats}p_board_obj_1.png.svg"] = lambda n=seats: ring_square(n)
    OUTPUTS[f"{SHEET}/{seats}p_board_obj_2.png.svg"] = lambda n=seats: corner(n)
    OUTPUTS[f"{SHEET}/{seats}p_board_obj_4.png.svg"] = lambda n=seats: home_piece(n)
OUTPUTS[f"{SHEET}/4p_board_obj_9.png.svg"] = last_step

if __name__ == "__main__":
    asset_script.main(OUTPUTS)
