"""The seat bases of the Ludo boards and the badges beside them.

A seat base has three layers, tinted by the game: the yard in the seat's strong colour (playerBg1), the
white panel that the turn makes pulse (playerBg2) and the four wells in the seat's light colour where
the tokens wait (playerBg3). On 4 seats the yards fill the corners between the arms; on 5 and 6 seats a
yard fills the wedge between two arms and reaches under them, so that the places of the bases, which
the game sets seat by seat, need not meet the arms exactly.
"""

import math

import asset_script

import _ludo as L
import _style as st

SHEET = "sheets/ImgData-2"
TOKEN_SCALE = {4: 1.0, 5: 0.57, 6: 0.52}   # tokens waiting in the yard
TOKEN_R = 24.0                             # a token's half width at scale 1
UNDER_ARM = 10.0                           # how far a wedge yard reaches under its arms
TIP_GAP = 8.0                              # the arms' ends stand out this far past the yards


def seat_points(n, seat):
    """(P1, P3, P2) of a seat, relative to the board's centre."""
    if n == 4:
        sx, sy = ((-1, -1), (-1, 1), (1, 1), (1, -1))[seat]
        p2 = (230 * sx, 230 * sy)
        return (p2[0], p2[1] - 5), p2, p2
    return tuple(L.board_point(n, p) for p in L.SEAT_POINTS[n][seat])


def yard_placements(n):
    """Per seat, the placements of layers 1, 2 and 3."""
    out = []
    for seat in range(n):
        p1, p3, p2 = seat_points(n, seat)
        degrees = {4: 0, 5: 144 + 72 * seat, 6: 60 * seat}[n] % 360
        out.append((L.Placement(p1, degrees), L.Placement(p2, degrees), L.Placement(p3, degrees)))
    return out


def spots(n, seat):
    if n == 4:
        _, p3, _ = seat_points(4, seat)
        return [(p3[0] + dx, p3[1] + dy) for dx, dy in ((-43, 43), (43, 43), (-43, -43), (43, -43))]
    return [L.board_point(n, p) for p in L.YARD_SPOTS[n][seat]]


def local_spots(n):
    """The four waiting places in layer 3's picture, averaged over the seats (the game's places differ
    by a unit or two from seat to seat)."""
    placements = [p[2] for p in yard_placements(n)]
    ref = [placements[0].to_picture(p) for p in spots(n, 0)]
    sums = [[0.0, 0.0] for _ in ref]
    for seat, pl in enumerate(placements):
        for p in spots(n, seat):
            q = pl.to_picture(p)
            k = min(range(4), key=lambda i: math.dist(q, ref[i]))
            sums[k][0] += q[0] / n
            sums[k][1] += q[1] / n
    return [tuple(s) for s in sums]


def wedge(n):
    """The yard between seat 0's start arm and the arm before it, in board coordinates: its apex lies
    under the arms' junction and its outer edge stops short of the arms' ends."""
    b = L.Board(n)
    a = math.radians(b.alpha)
    junction = math.radians(b.axis - b.alpha)
    out = (math.cos(junction), math.sin(junction))
    apex = 3 * b.half / math.sin(a) - UNDER_ARM / math.sin(a)
    tip = b.board((b.tip, -3 * b.half))
    reach = tip[0] * out[0] + tip[1] * out[1] - TIP_GAP
    side = (reach - apex) * math.tan(a)
    across = (-out[1], out[0])
    at = lambda d, s: (out[0] * d + across[0] * s, out[1] * d + across[1] * s)
    return [at(apex, 0), at(reach, -side), at(reach, side)]


def fit(n, layer, region):
    """The region of seat 0 (board coordinates) as it must stand in the picture of a layer."""
    regions_of = lambda s: [L.turn(p, s * 360 / n) for p in region]
    placements = [p[layer] for p in yard_placements(n)]
    poly, _ = L.picture_polygon(regions_of, placements)
    return poly


def yard(n):
    if n == 4:
        w, h = 300, 310
        d = L.Drawing(w, h)
        # The game puts this layer 5 lower than the other two: the slab is drawn 5 higher.
        x, y, s = w / 2 - 144, h / 2 - 5 - 144, 288
        d.add(f'<rect x="{x}" y="{y + 8}" width="{s}" height="{s}" rx="34" fill="#80838b" stroke="{L.EDGE}" '
              f'stroke-width="3" filter="{d.shadow(4, 4, 0.35)}"/>')
        d.add(f'<rect x="{x}" y="{y}" width="{s}" height="{s - 8}" rx="34" '
              f'fill="{d.gradient(["#ffffff", "#dcdde1"])}" stroke="{L.EDGE}" stroke-width="3"/>')
        d.add(f'<rect x="{x + 24}" y="{y + 6}" width="{s - 48}" height="40" rx="20" '
              f'fill="{d.gradient(["#ffffff/0.8", "#ffffff/0"])}"/>')
        return d.svg()
    poly = fit(n, 0, wedge(n))
    w, h = L.frame_size([poly], 6)
    d = L.Drawing(w, h)
    apex, right, left = [(w / 2 + x, h / 2 - y) for x, y in poly]
    mid = ((right[0] + left[0]) / 2, (right[1] + left[1]) / 2)
    shade = d.gradient(["#ffffff", ("#f1f1f3", 0.6), "#cdd0d5"], apex[0], apex[1], mid[0], mid[1], user=True)
    pts = L.svg_points(poly, w, h)
    d.add(f'<polygon points="{pts}" fill="{shade}" stroke="{L.EDGE}" stroke-width="3" stroke-linejoin="round"/>')
    # A lip along the outer edge, where the yard meets the table.
    inner = [(r + (apex[0] - r) * 0.06, s + (apex[1] - s) * 0.06) for r, s in (right, left)]
    d.add(f'<path d="M{right[0]:.2f} {right[1]:.2f} L{left[0]:.2f} {left[1]:.2f} L{inner[1][0]:.2f} '
          f'{inner[1][1]:.2f} L{inner[0][0]:.2f} {inner[0][1]:.2f} Z" fill="#a0a3aa" stroke="{L.EDGE}" '
          f'stroke-width="3" stroke-linejoin="round"/>')
    return d.svg()


def wells_of(n):
    """The waiting places in the pictures of layers 2 and 3, and the radius of a well."""
    spots_ = local_spots(n) if n > 4 else [(-43, 43), (43, 43), (-43, -43), (43, -43)]
    return spots_, (TOKEN_R + 12) * TOKEN_SCALE[n] + (0 if n == 4 else 1.5)


def panel(n):
    """The round white tray of the four waiting places; the turn makes it pulse in the seat's light colour."""
    spots_, r = wells_of(n)
    cx, cy = sum(p[0] for p in spots_) / 4, sum(p[1] for p in spots_) / 4
    radius = max(math.dist((cx, cy), p) for p in spots_) + r + (3.5 if n == 4 else 3)
    w, h = L.frame_size([[(cx + radius, cy + radius), (cx - radius, cy - radius)]], 5)
    d = L.Drawing(w, h)
    x, y = w / 2 + cx, h / 2 - cy
    d.add(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius:.2f}" fill="{d.radial(["#ffffff", ("#f6f6f8", 0.7), "#e1e2e6"])}" '
          f'stroke="{L.EDGE}" stroke-width="{2.5 if n == 4 else 2}" filter="{d.shadow(2, 2, 0.3)}"/>'
          f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius - 3.2:.2f}" fill="none" stroke="#cdd0d5" stroke-width="1.6"/>')
    return d.svg()


def wells(n):
    spots_, r = wells_of(n)
    w, h = L.frame_size([[(x + r, y + r) for x, y in spots_] + [(x - r, y - r) for x, y in spots_]], 2)
    d = L.Drawing(w, h)
    for x, y in spots_:
        cx, cy = w / 2 + x, h / 2 - y
        fill = d.radial([("#ffffff", 0), ("#f0f1f3", 0.5), ("#b5b8bf", 1)], cx, cy, r, user=True)
        d.add(f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{fill}" stroke="#767a84" '
              f'stroke-width="{1.5 if n > 4 else 2}"/>')
    return d.svg()


def name_box():
    """The dark plate of a player's name on the 5- and 6-seat boards (the game turns it with the seat)."""
    d = L.Drawing(168, 50)
    d.add(f'<rect x="3" y="3" width="162" height="42" rx="21" fill="{d.gradient([st.POPUP_EDGE, st.POPUP])}" '
          f'stroke="{L.INK}" stroke-width="3" filter="{d.shadow(2, 2, 0.4)}"/>'
          f'<rect x="16" y="7" width="136" height="11" rx="5.5" fill="{d.gradient(["#ffffff/0.35", "#ffffff/0"])}"/>')
    return d.svg()


def auto_badge(w, h):
    """The auto-play badge over the local player's seat; the game writes its word on it."""
    return st.button(w, h, st.MODE_COLOURS["online"], radius=h * 0.36)


OUTPUTS = {}
for seats in (4, 5, 6):
    OUTPUTS[f"{SHEET}/playerBg1_{seats}.png.svg"] = lambda n=seats: yard(n)
    OUTPUTS[f"{SHEET}/playerBg2_{seats}.png.svg"] = lambda n=seats: panel(n)
    OUTPUTS[f"{SHEET}/playerBg3_{seats}.png.svg"] = lambda n=seats: wells(n)
OUTPUTS[f"{SHEET}/name_box_player.png.svg"] = name_box
OUTPUTS[f"{SHEET}/auto_4p.png.svg"] = lambda: auto_badge(124, 58)
OUTPUTS[f"{SHEET}/auto_5p.png.svg"] = lambda: auto_badge(156, 52)

if __name__ == "__main__":
    asset_script.main(OUTPUTS)
