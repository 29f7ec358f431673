"""Snakes and ladders, drawn from the coordinates that the game uses, so that the pictures and the play agree.

Piece coordinates are design units from the centre of the piece's picture, y upwards, as the game stores
them. Drawings use SVG coordinates (y downwards) around the same centre; `svg_point` converts.
"""

import math

from _style import INK, shade, soft_shadow

# Piece number -> where its start (a snake's head, a ladder's foot) and its end (a snake's tail, a ladder's
# top) lie. A placed piece puts its start exactly on the centre of a square.
START = {1: (-65, 105), 2: (-51, 155), 3: (64, 183), 4: (-54, 74), 5: (43, 226), 6: (-87, 147),
         7: (-40, -151), 8: (-114, -226), 9: (36, -78), 10: (-3, -80)}
END = {1: (11, -123), 2: (177, -149), 3: (-87, -197), 4: (-54, -78), 5: (-33, -230), 6: (-11, -157),
       7: (36, 153), 8: (114, 230), 9: (-40, 74), 10: (-3, 82)}
SNAKES = range(1, 7)
LADDERS = range(7, 11)

# Snake number -> the points that a sliding token passes between head and tail. The body is drawn through
# them, so the token always runs along the snake.
SLIDES = {
    1: [(-50, 86), (-20, 94), (7, 93), (27, 88), (46, 78), (56, 54), (39, 31), (21, 17), (6, 2), (-6, -15),
        (-16, -38), (-13, -85), (-5, -109)],
    2: [(-27, 133), (5, 146), (41, 154), (68, 157), (86, 158), (106, 152), (119, 149), (137, 136), (149, 117),
        (155, 98), (158, 77), (154, 57), (143, 35), (129, 9), (123, -13), (125, -33), (131, -59), (145, -85),
        (155, -112), (161, -132), (162, -143)],
    3: [(62, 158), (43, 166), (29, 169), (16, 161), (-3, 143), (-16, 129), (-20, 112), (-20, 88), (-17, 66),
        (-8, 40), (4, 19), (12, -6), (11, -24), (6, -47), (-1, -68), (-10, -80), (-22, -91), (-35, -104),
        (-41, -115), (-52, -127), (-61, -142), (-70, -167)],
    4: [(-34, 52), (-11, 53), (10, 58), (30, 57), (47, 53), (65, 46), (71, 29), (61, 14), (41, 2), (12, -5),
        (-17, -8), (-40, -16), (-58, -22), (-72, -33), (-77, -47), (-73, -63)],
    5: [(33, 210), (15, 190), (0, 177), (-5, 158), (3, 132), (8, 98), (2, 70), (-6, 50), (-21, 18), (-25, -15),
        (-18, -52), (1, -87), (9, -116), (7, -143), (-2, -164), (-15, -184), (-28, -203), (-42, -216)],
    6: [(-81, 121), (-55, 129), (-33, 131), (-59, 130), (19, 121), (46, 105), (63, 89), (79, 60), (81, 36),
        (78, -3), (73, -21), (63, -42), (51, -61), (38, -80), (27, -99), (15, -139)],
}

# The board that the lobby writes: (start square, end square, piece number), squares 0..99.
DEFAULT_BOARD = [(41, 17, 1), (95, 52, 2), (54, 3, 3), (83, 63, 4), (90, 31, 5), (98, 39, 5), (45, 6, 6),
                 (8, 49, 7), (15, 72, 8), (57, 78, 9), (65, 84, 9), (23, 43, 10), (13, 33, 10)]

# Snake number -> body colour, pattern colour, pattern.
SNAKE_LOOKS = {1: ("#35b84a", "#ffd93b", "diamonds"), 2: ("#ea3b30", "#ffd23a", "bands"),
               3: ("#9b55ea", "#f2ddff", "spots"), 4: ("#2d8cf0", "#b8f0ff", "zigzag"),
               5: ("#f6a21e", "#7b3b12", "chevrons"), 6: ("#ec4ea6", "#fff0f8", "stripe")}

WOOD = "#cf8740"
SHADOW = (2.5, 5.0, 4.0)  # the drop shadow's offset and the reach of its blur that still shows
HEAD_DROP = 3.2  # a head's centre lies this much (times its scale) below its point


def svg_point(p):
    return (p[0], -p[1])


def square_centre(n):
    """Centre of square 0..99 relative to the board's centre, y upwards (a serpentine from the bottom left)."""
    r, c = divmod(n, 10)
    if r % 2:
        c = 9 - c
    return (42 + 76 * c - 384, -342 + 76 * r)


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def _unit(x, y):
    d = math.hypot(x, y) or 1.0
    return x / d, y / d


class Box:
    """The extent of a drawing, for making its picture as tight as the drawing allows."""

    def __init__(self):
        self.x0 = self.y0 = math.inf
        self.x1 = self.y1 = -math.inf

    def add(self, x, y, r=0.0):
        self.x0, self.y0 = min(self.x0, x - r), min(self.y0, y - r)
        self.x1, self.y1 = max(self.x1, x + r), max(self.y1, y + r)

    def add_shadowed(self, x, y, r):
        """A round part and its drop shadow, unless the part is too thin for its shadow to show."""
        self.add(x, y, r)
        if r >= 6:
            self.add(x + SHADOW[0], y + SHADOW[1], r + SHADOW[2])

    def centred_size(self):
        """Width and height of a picture centred on the origin that holds the drawing."""
        return 2 * math.ceil(max(-self.x0, self.x1) + 0.5), 2 * math.ceil(max(-self.y0, self.y1) + 0.5)


def spline(points, step=1.0):
    """Dense points of the cardinal spline of tension 0 through `points`, the curve a sliding token runs."""
    out = [points[0]]
    n = len(points)
    for i in range(n - 1):
        p0, p1, p2, p3 = points[max(i - 1, 0)], points[i], points[i + 1], points[min(i + 2, n - 1)]
        m1 = ((p2[0] - p0[0]) / 2, (p2[1] - p0[1]) / 2)
        m2 = ((p3[0] - p1[0]) / 2, (p3[1] - p1[1]) / 2)
        parts = max(4, math.ceil(math.dist(p1, p2) / step))
        for k in range(1, parts + 1):
            t = k / parts
            h00, h10 = 2 * t ** 3 - 3 * t ** 2 + 1, t ** 3 - 2 * t ** 2 + t
            h01, h11 = -2 * t ** 3 + 3 * t ** 2, t ** 3 - t ** 2
            out.append(tuple(h00 * p1[j] + h10 * m1[j] + h01 * p2[j] + h11 * m2[j] for j in (0, 1)))
    return out


def along(poly, step):
    """(point, unit tangent, unit normal, distance) every `step` units of the polyline, both ends included."""
    lengths = [0.0]
    for a, b in zip(poly, poly[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total, out, i = lengths[-1], [], 0
    count = max(1, round(total / step))
    for k in range(count + 1):
        s = total * k / count
        while i < len(poly) - 2 and lengths[i + 1] < s:
            i += 1
        a, b = poly[i], poly[i + 1]
        seg = (lengths[i + 1] - lengths[i]) or 1.0
        t = (s - lengths[i]) / seg
        tx, ty = _unit(b[0] - a[0], b[1] - a[1])
        out.append(((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t), (tx, ty), (-ty, tx), s))
    return out, total


def without_fold_backs(points):
    """The points, less any at which the path turns back on itself (the body passes it all the same)."""
    kept = [points[0]]
    for i in range(1, len(points) - 1):
        a, b, c = kept[-1], points[i], points[i + 1]
        u, v = _unit(b[0] - a[0], b[1] - a[1]), _unit(c[0] - b[0], c[1] - b[1])
        if u[0] * v[0] + u[1] * v[1] > -0.9:  # not a U-turn on the spot
            kept.append(b)
    return kept + [points[-1]]


def line(a, b, width, colour, extra=""):
    return (f'<line x1="{f(a[0])}" y1="{f(a[1])}" x2="{f(b[0])}" y2="{f(b[1])}" stroke="{colour}" '
            f'stroke-width="{f(width)}" stroke-linecap="round"{extra}/>')


def _tube(samples, width_of, colour, scale=1.0, shift=(0.0, 0.0), extra=""):
    """A tapering tube as round-capped segments: their union never folds, however tight the bend."""
    parts = []
    for (a, _, _, s), (b, _, _, _) in zip(samples, samples[1:]):
        w = width_of(s)
        dx, dy = shift[0] * w, shift[1] * w
        parts.append(line((a[0] + dx, a[1] + dy), (b[0] + dx, b[1] + dy), w * scale, colour, extra))
    return "".join(parts)


def _pattern(kind, samples, width_of, total, accent):
    out = []
    step = {"diamonds": 20, "bands": 17, "spots": 13, "zigzag": 8, "chevrons": 16, "stripe": 15}[kind]
    marks = [m for m in along([m[0] for m in samples], step)[0] if 26 < m[3] < total - 14]
    dark = shade(accent, 0.62)
    for i, (p, t, n, s) in enumerate(marks):
        w = width_of(s)
        if kind == "diamonds":
            a = min(9.0, 0.45 * step)
            pts = [(p[0] + t[0] * a, p[1] + t[1] * a), (p[0] + n[0] * 0.34 * w, p[1] + n[1] * 0.34 * w),
                   (p[0] - t[0] * a, p[1] - t[1] * a), (p[0] - n[0] * 0.34 * w, p[1] - n[1] * 0.34 * w)]
            out.append(f'<polygon points="{" ".join(f"{f(x)},{f(y)}" for x, y in pts)}" fill="{accent}" '
                       f'stroke="{dark}" stroke-width="1.2" stroke-linejoin="round"/>')
        elif kind == "bands":
            a, b = (p[0] + n[0] * w, p[1] + n[1] * w), (p[0] - n[0] * w, p[1] - n[1] * w)
            out.append(line(a, b, max(2.5, 0.42 * w), INK, ' opacity="0.85"'))
            out.append(line(a, b, max(1.5, 0.24 * w), accent))
        elif kind == "spots":
            side = 0.24 * w * (1 if i % 2 else -1)
            out.append(f'<circle cx="{f(p[0] + n[0] * side)}" cy="{f(p[1] + n[1] * side)}" r="{f(0.17 * w)}" '
                       f'fill="{accent}" stroke="{dark}" stroke-width="0.8"/>')
        elif kind == "zigzag" and i + 1 < len(marks):
            q, _, m, s2 = marks[i + 1]
            a = (p[0] + n[0] * 0.27 * w * (1 if i % 2 else -1), p[1] + n[1] * 0.27 * w * (1 if i % 2 else -1))
            w2 = width_of(s2)
            b = (q[0] + m[0] * 0.27 * w2 * (-1 if i % 2 else 1), q[1] + m[1] * 0.27 * w2 * (-1 if i % 2 else 1))
            out.append(line(a, b, max(1.5, 0.17 * w), accent))
        elif kind == "chevrons":
            a = (p[0] + n[0] * 0.42 * w - t[0] * 6, p[1] + n[1] * 0.42 * w - t[1] * 6)
            b = (p[0] - n[0] * 0.42 * w - t[0] * 6, p[1] - n[1] * 0.42 * w - t[1] * 6)
            out.append(f'<polyline points="{f(a[0])},{f(a[1])} {f(p[0])},{f(p[1])} {f(b[0])},{f(b[1])}" '
                       f'fill="none" stroke="{accent}" stroke-width="{f(max(1.5, 0.2 * w))}" '
                       f'stroke-linecap="round" stroke-linejoin="round"/>')
        elif kind == "stripe":
            out.append(f'<circle cx="{f(p[0])}" cy="{f(p[1])}" r="{f(0.1 * w)}" fill="{shade(accent, 0.45)}"/>')
    if kind == "stripe":
        out.insert(0, _tube([m for m in samples if m[3] > 18], width_of, accent, 0.34))
    return "".join(out)


def _head(prefix, point, direction, colour, k, mood, box):
    """A face turned to the player, leaning a little with the neck; shading follows the light from the top left.

    The head sits a little below its point (the square's centre), so that a head on the top row stays on
    the board. Its extent goes into `box`.
    """
    tilt = max(-25.0, min(25.0, math.degrees(math.atan2(direction[1], direction[0])) + 90))
    rad = math.radians(-tilt)
    centre = (point[0], point[1] + HEAD_DROP * k)
    rx, ry = 22.3 * k, 19.3 * k  # the outline's outer edge
    t = math.radians(tilt)
    hw, hh = math.hypot(rx * math.cos(t), ry * math.sin(t)), math.hypot(rx * math.sin(t), ry * math.cos(t))
    box.add(centre[0] - hw, centre[1] - hh)
    box.add(centre[0] + hw + SHADOW[0] + SHADOW[2], centre[1] + hh + SHADOW[1] + SHADOW[2])
    for tx, ty in ((-4.5 * k, 27 * k), (4.5 * k, 27 * k)):  # the tongue's tips
        box.add(centre[0] + tx * math.cos(t) - ty * math.sin(t), centre[1] + tx * math.sin(t) + ty * math.cos(t),
                2.3 * k)

    def local(dx, dy):  # a world offset in the head's own leaning frame
        return (dx * math.cos(rad) - dy * math.sin(rad), dx * math.sin(rad) + dy * math.cos(rad))

    lx, ly = local(-9 * k, -10 * k)
    gx, gy = local(-1.7 * k, -1.7 * k)
    defs = (f'<radialGradient id="{prefix}-head" gradientUnits="userSpaceOnUse" cx="{f(lx)}" cy="{f(ly)}" '
            f'r="{f(34 * k)}"><stop offset="0" stop-color="{shade(colour, 1.45)}"/>'
            f'<stop offset="0.45" stop-color="{colour}"/><stop offset="1" stop-color="{shade(colour, 0.66)}"/>'
            f'</radialGradient>')
    face = ""
    for side in (-1, 1):
        ex, ey = side * 9.5 * k, -6 * k
        face += (f'<circle cx="{f(ex)}" cy="{f(ey)}" r="{f(7.6 * k)}" fill="#ffffff" stroke="{INK}" '
                 f'stroke-width="{f(1.8 * k)}"/>'
                 f'<circle cx="{f(ex + 1.2 * k)}" cy="{f(ey + 1.2 * k)}" r="{f(4.1 * k)}" fill="{INK}"/>'
                 f'<circle cx="{f(ex + 1.2 * k + gx)}" cy="{f(ey + 1.2 * k + gy)}" r="{f(1.5 * k)}" '
                 f'fill="#ffffff"/>')
        if mood == "sly":  # heavy lids over the top of the eyes
            face += (f'<path d="M{f(ex - 8 * k)} {f(ey)} A{f(8 * k)} {f(8 * k)} 0 0 1 {f(ex + 8 * k)} {f(ey)} Z" '
                     f'fill="{shade(colour, 0.85)}" stroke="{INK}" stroke-width="{f(1.6 * k)}"/>')
        face += (f'<ellipse cx="{f(side * 14 * k)}" cy="{f(6 * k)}" rx="{f(3.8 * k)}" ry="{f(2.6 * k)}" '
                 f'fill="#ff9ab8" opacity="0.75"/>'
                 f'<circle cx="{f(side * 3.2 * k)}" cy="{f(2.5 * k)}" r="{f(1.3 * k)}" fill="{INK}"/>')
    tongue = f'M0 {f(10 * k)} L0 {f(22 * k)} L{f(-4.5 * k)} {f(27 * k)} M0 {f(22 * k)} L{f(4.5 * k)} {f(27 * k)}'
    smile = f'M{f(-9 * k)} {f(6.5 * k)} Q0 {f(15 * k)} {f(9 * k)} {f(6.5 * k)}'
    body = (f'<g transform="translate({f(centre[0])} {f(centre[1])}) rotate({f(tilt)})">'
            f'<ellipse cx="0" cy="0" rx="{f(21 * k)}" ry="{f(18 * k)}" fill="url(#{prefix}-head)" stroke="{INK}" '
            f'stroke-width="{f(2.6 * k)}"/>{face}'
            f'<path d="{tongue}" fill="none" stroke="{INK}" stroke-width="{f(4.6 * k)}" stroke-linecap="round" '
            f'stroke-linejoin="round"/><path d="{tongue}" fill="none" stroke="#f0334f" '
            f'stroke-width="{f(2.4 * k)}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{smile}" fill="none" stroke="{INK}" stroke-width="{f(2 * k)}" stroke-linecap="round"/></g>')
    return defs, body


def snake(prefix, points, colour, accent, pattern, body=32.0, tip=3.5, head=1.2, mood="happy"):
    """A snake whose body runs through `points` (SVG coordinates), the head on the first, the tip on the last.

    Returns (defs, body, box).
    """
    samples, total = along(spline(points), 2.5)

    def width_of(s):
        u = min(1.0, max(0.0, s / total))
        return tip + (body - tip) * (1 - u) ** 0.85

    box = Box()
    for p, _, _, s in samples:
        box.add_shadowed(p[0], p[1], width_of(s) / 2 + 2.5)
    back = next(m for m in samples if m[3] >= min(22 * head, total / 3))[0]
    direction = _unit(points[0][0] - back[0], points[0][1] - back[1])
    hd, hb = _head(prefix, points[0], direction, colour, head, mood, box)
    mask = (f'<mask id="{prefix}-m" maskUnits="userSpaceOnUse" x="{f(box.x0)}" y="{f(box.y0)}" '
            f'width="{f(box.x1 - box.x0)}" height="{f(box.y1 - box.y0)}">'
            f'{_tube(samples, width_of, "#ffffff")}</mask>')
    defs = soft_shadow(f"{prefix}-sh", blur=3, dy=5, opacity=0.4) + mask + hd
    # The outline is each segment a little wider than the body; inside it a darker underside, the lit back
    # shifted towards the light, the pattern and a glint along the top.
    outline = _tube(samples, lambda s: width_of(s) + 5, INK)
    shine = f'<g opacity="0.5">{_tube(samples, width_of, "#ffffff", 0.2, (-0.2, -0.24))}</g>'
    inside = (_tube(samples, width_of, shade(colour, 0.66)) + _tube(samples, width_of, colour, 0.82, (-0.09, -0.11))
              + _pattern(pattern, samples, width_of, total, accent) + shine)
    drawn = f'<g filter="url(#{prefix}-sh)">{outline}<g mask="url(#{prefix}-m)">{inside}</g>{hb}</g>'
    return defs, drawn, box


def ladder(prefix, foot, top, width=54.0, rail=10.5, step=27.0):
    """A wooden ladder whose middle line runs from `foot` to `top` (SVG coordinates). Returns (defs, body, box)."""
    u = _unit(top[0] - foot[0], top[1] - foot[1])
    n = (-u[1], u[0])
    if n[0] + n[1] > 0:  # n points towards the light, up and to the left
        n = (-n[0], -n[1])
    a = (foot[0] - u[0] * 2, foot[1] - u[1] * 2)  # short ends, so that a piece at an edge row still fits
    b = (top[0] + u[0] * 8, top[1] + u[1] * 8)
    half = width / 2 - rail / 2
    length = math.dist(foot, top)
    count = max(3, round(length / step))
    box = Box()
    rails, rungs, grain, nails = "", "", "", ""
    defs = soft_shadow(f"{prefix}-sh", blur=3, dy=5, opacity=0.4)
    for i in range(count + 1):
        t = (i + 0.5) / (count + 1)
        c = (foot[0] + (top[0] - foot[0]) * t, foot[1] + (top[1] - foot[1]) * t)
        l, r = (c[0] + n[0] * half, c[1] + n[1] * half), (c[0] - n[0] * half, c[1] - n[1] * half)
        rungs += line(l, r, 10, INK) + line(l, r, 6.4, shade(WOOD, 1.3))
        rungs += line((l[0] - u[0] * 1.1, l[1] - u[1] * 1.1), (r[0] - u[0] * 1.1, r[1] - u[1] * 1.1), 1.4,
                      shade(WOOD, 1.65), ' opacity="0.8"')
        for e in (l, r):
            nails += (f'<circle cx="{f(e[0])}" cy="{f(e[1])}" r="2.1" fill="#4a3a33"/>'
                      f'<circle cx="{f(e[0] - 0.6)}" cy="{f(e[1] - 0.6)}" r="0.7" fill="#d8d0c8"/>')
    for side, sign in (("l", 1), ("r", -1)):
        off = (n[0] * half * sign, n[1] * half * sign)
        p, q = (a[0] + off[0], a[1] + off[1]), (b[0] + off[0], b[1] + off[1])
        mid = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
        lit = (mid[0] + n[0] * rail / 2, mid[1] + n[1] * rail / 2)
        dim = (mid[0] - n[0] * rail / 2, mid[1] - n[1] * rail / 2)
        defs += (f'<linearGradient id="{prefix}-{side}" gradientUnits="userSpaceOnUse" x1="{f(lit[0])}" '
                 f'y1="{f(lit[1])}" x2="{f(dim[0])}" y2="{f(dim[1])}"><stop offset="0" stop-color="'
                 f'{shade(WOOD, 1.45)}"/><stop offset="0.45" stop-color="{WOOD}"/><stop offset="1" '
                 f'stop-color="{shade(WOOD, 0.7)}"/></linearGradient>')
        rails += line(p, q, rail + 3.4, INK) + line(p, q, rail, f"url(#{prefix}-{side})")
        for j, (o, dash) in enumerate(((0.18, "38 9 14 7"), (-0.22, "22 11 46 8"))):
            g = (n[0] * rail * o, n[1] * rail * o)
            grain += line((p[0] + g[0] + u[0] * (4 + 9 * j), p[1] + g[1] + u[1] * (4 + 9 * j)),
                          (q[0] + g[0] - u[0] * 4, q[1] + g[1] - u[1] * 4), 0.9, shade(WOOD, 0.62),
                          f' stroke-dasharray="{dash}" opacity="0.75"')
        for e in (p, q):
            box.add_shadowed(e[0], e[1], rail / 2 + 1.7)
    return defs, f'<g filter="url(#{prefix}-sh)">{rungs}{rails}{grain}{nails}</g>', box


def piece(no, prefix, bold=1.0):
    """Piece `no` around its picture's centre (SVG coordinates): (defs, body, box).

    `bold` thickens bodies and rails without moving any point, for small copies such as thumbnails.
    """
    start, end = svg_point(START[no]), svg_point(END[no])
    if no in LADDERS:
        b = 1 + (bold - 1) * 0.6
        return ladder(prefix, start, end, width=54 * b, rail=10.5 * b, step=27 * b)
    colour, accent, pattern = SNAKE_LOOKS[no]
    points = without_fold_backs([start] + [svg_point(p) for p in SLIDES[no]] + [end])
    return snake(prefix, points, colour, accent, pattern, body=32 * bold, tip=3.5 * bold, head=1.2 * bold,
                 mood="sly" if no in (2, 5) else "happy")


def piece_size(no):
    return piece(no, "size")[2].centred_size()
