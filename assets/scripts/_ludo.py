"""Ludo match kit: the board's coordinate tables, the placement of every board picture, and the drawing
primitives that the board, seat, token and dice scripts share.

Board coordinates are design units with y upwards, measured from the board's centre. The tables below
are the places where the game puts each picture (y above the board's lower edge, as the game counts);
the pieces are computed from them, so that they close at exactly those places. A sprite maps a point p
of its picture (y up, from the picture's centre) to pos + turn(rotation) . mirror(p), the turn being
clockwise. Drawing happens in SVG coordinates, y downwards.
"""

import math

import _style as st

INK = st.INK
EDGE = "#202229"  # the dark edge of the pictures that the game tints: neutral, so the tint stays pure

# Seat 0's ring squares 0..12 and its home column 100..105, per board size; other seats are these
# turned clockwise about the centre by 360/n per seat.
SQUARES = {
    4: [(334.103, 212.617), (334.103, 262.514), (334.103, 312.411), (334.103, 362.308), (334.103, 423.166),
        (295.166, 462.103), (234.308, 462.103), (184.411, 462.103), (134.514, 462.103), (84.617, 462.103),
        (34.719, 462.103), (34.719, 512), (34.719, 561.897)],
    5: [(523.839, 239.116), (496.293, 277.03), (468.747, 314.944), (441.201, 352.858), (415.192, 390.772),
        (352.808, 390.772), (326.799, 352.858), (299.253, 314.944), (271.707, 277.03), (244.161, 239.116),
        (216.615, 201.202), (178.701, 228.748), (140.787, 256.295)],
    6: [(499.891, 218.614), (476.727, 258.735), (453.563, 298.857), (430.398, 338.979), (411.439, 379.101),
        (356.561, 379.101), (337.602, 338.979), (314.437, 298.857), (291.273, 258.735), (268.109, 218.614),
        (244.945, 178.492), (204.823, 201.656), (164.701, 224.821)]}
HOME = {
    4: [(384, 212.617), (384, 262.514), (384, 312.411), (384, 362.308), (384, 414.338), (384, 474.577)],
    5: [(561.753, 266.662), (534.207, 304.576), (506.661, 342.49), (479.115, 380.404), (451.569, 418.318),
        (425.999, 453.999)],
    6: [(540.013, 241.778), (516.849, 281.9), (493.684, 322.021), (470.52, 362.143), (447.356, 402.265),
        (423.999, 443.999)]}
CENTRE = {4: (384, 512), 5: (384, 511.1), 6: (384, 512)}
# Corner pieces that the game puts at a place of their own instead of on their square.
CORNER_AT = {
    5: {0: (413.999, 389.999), 1: (353.999, 389.999), 2: (277.999, 445.999), 3: (259.999, 501.999),
        4: (288.999, 591.999), 8: (507.999, 501.999), 9: (489.499, 445.999)},
    6: {0: (407.999, 378.999), 1: (360.999, 378.999), 2: (280.2, 424.999), 5: (280.999, 599),
        6: (360.999, 644.999), 7: (406.999, 644.999), 8: (487.999, 599), 11: (487.999, 424.999)}}
# Seat bases of the 5- and 6-seat boards: (P1, P3, P2) per seat, and the yard spots of the tokens.
SEAT_POINTS = {
    5: [((367.999, 210), (384.999, 245), (384.999, 248)), ((94, 434), (128, 429), (128, 429)),
        ((219, 763), (226, 724), (226, 724)), ((576, 746), (541, 731), (541, 731)),
        ((667, 404), (645, 429), (645, 429))],
    6: [((384.001, 249.931), (382, 216), (382, 216)), ((153, 378), (121, 361), (121, 361)),
        ((152, 644), (125, 663), (125, 663)), ((383, 776), (386, 811), (386, 811)),
        ((611, 646), (640, 660), (640, 660)), ((615, 380), (645, 362), (645, 362))]}
YARD_SPOTS = {
    5: [[(359, 269), (411, 269), (359, 217), (411, 217)], [(93, 444), (142, 461), (109, 395), (158, 411)],
        [(188, 734), (228, 764), (219, 690), (261, 722)], [(508, 728), (536, 771), (548, 698), (579, 740)],
        [(632, 461), (616, 412), (680, 446), (665, 396)]],
    6: [[(361, 241), (406, 241), (361, 195), (406, 195)], [(93, 370), (132, 393), (116, 330), (155, 353)],
        [(94, 652), (117, 692), (134, 629), (158, 669)], [(363, 833), (407, 833), (363, 787), (407, 787)],
        [(605, 669), (645, 692), (629, 629), (669, 652)], [(636, 395), (676, 373), (613, 356), (652, 334)]]}
# The twelve token colours: name, bright tint (squares, bases, tokens), light tint (seat panels).
COLOURS = [("green", (4, 162, 75), (163, 217, 187)), ("blue", (41, 176, 255), (191, 251, 255)),
           ("red", (233, 27, 37), (233, 175, 178)), ("yellow", (255, 224, 27), (255, 246, 191)),
           ("purple", (182, 43, 254), (232, 191, 254)), ("orange", (248, 146, 30), (248, 219, 186)),
           ("black", (33, 33, 33), (66, 66, 66)), ("Dblue", (112, 13, 255), (206, 191, 255)),
           ("pink", (233, 27, 215), (233, 175, 228)), ("Lblue", (27, 247, 255), (191, 254, 255)),
           ("Dorange", (254, 96, 43), (254, 207, 191)), ("Lgreen", (30, 248, 175), (186, 248, 227))]


def hex_colour(rgb):
    return "#{:02x}{:02x}{:02x}".format(*rgb)


# ---- geometry ---------------------------------------------------------------------------------------

def turn(p, degrees):
    """p turned clockwise about the origin (y up)."""
    t = math.radians(degrees)
    c, s = math.cos(t), math.sin(t)
    return (p[0] * c + p[1] * s, -p[0] * s + p[1] * c)


def board_point(n, xy):
    """A place of the game's tables relative to the board's centre."""
    return (xy[0] - CENTRE[n][0], xy[1] - CENTRE[n][1])


def square(n, i):
    k, j = divmod(i % (13 * n), 13)
    return turn(board_point(n, SQUARES[n][j]), k * 360 / n)


def home(n, k, j):
    return turn(board_point(n, HOME[n][j]), k * 360 / n)


class Placement:
    """Where and how a sprite shows its picture: position, clockwise turn, mirrors."""

    def __init__(self, pos, degrees=0.0, flip_x=False, flip_y=False):
        self.pos, self.degrees, self.flip_x, self.flip_y = pos, degrees, flip_x, flip_y

    def to_board(self, p):
        x, y = (-p[0] if self.flip_x else p[0]), (-p[1] if self.flip_y else p[1])
        q = turn((x, y), self.degrees)
        return (q[0] + self.pos[0], q[1] + self.pos[1])

    def to_picture(self, p):
        x, y = turn((p[0] - self.pos[0], p[1] - self.pos[1]), -self.degrees)
        return ((-x if self.flip_x else x), (-y if self.flip_y else y))


def corner_placement(n, i):
    """Corner piece i sits at square 13k+4 (i = 2k) or 13k+5 (i = 2k+1), turned and mirrored so."""
    fx = fy = False
    if n == 6:
        degrees = 0 if i in (3, 4) else (((i + 1) // 2) * 60 + 60) % 360
        fx, fy = i not in (3, 4), i in (0, 2, 3, 6, 8, 10)
    elif n == 5:
        degrees, fx = (((i + 1) // 2) * 72 + 144) % 360, i % 2 == 0
    else:
        degrees = {1: -90, 6: -90, 2: 90, 5: 90, 3: 180, 4: 180}.get(i, 0)
        fy, fx = i % 4 == 1, i % 4 == 3
    at = CORNER_AT.get(n, {}).get(i)
    pos = board_point(n, at) if at else square(n, 13 * (i // 2) + 4 + i % 2)
    return Placement(pos, degrees, fx, fy)


def home_placement(n, k, j):
    if n == 6:
        degrees = k * 60 + (240 if j == 5 else 60)
    elif n == 5:
        degrees = k * 72 + 144
    else:
        degrees = k * 90 if j >= 4 else 0
    return Placement(home(n, k, j), degrees)


class Board:
    """The shape of one board size, read off the tables: seat 0's start arm and its neighbours.

    `u` runs along seat 0's start arm outwards and `v` across it, negative towards the junction with the
    next arm, where squares 4 and 5 turn the corner. Cells are `step` long and `2 * half` wide.
    """

    def __init__(self, n):
        self.n, self.alpha = n, 180 / n
        s0, s1, s3 = square(n, 0), square(n, 1), square(n, 3)
        self.step = math.dist(s0, s1)
        # The arm's axis passes through the home column; its direction is that of home 100 seen from the centre.
        self.axis = math.degrees(math.atan2(home(n, 0, 0)[1], home(n, 0, 0)[0]))
        self.u_dir = (math.cos(math.radians(self.axis)), math.sin(math.radians(self.axis)))
        self.v_dir = (-self.u_dir[1], self.u_dir[0])
        self.half = -self.arm(s0)[1] / 2
        self.inner = self.arm(s3)[0] - self.step / 2       # where the grid of squares begins
        self.tip = self.arm(s0)[0] + 1.5 * self.step       # the arm's outer end
        u104 = self.arm(home(n, 0, 4))[0]
        self.home_inner = 2 * u104 - self.inner if n == 4 else u104 - self.step / 2
        self.hub = self.half / math.tan(math.radians(self.alpha))  # apothem of the central polygon

    def arm(self, p):
        return (p[0] * self.u_dir[0] + p[1] * self.u_dir[1], p[0] * self.v_dir[0] + p[1] * self.v_dir[1])

    def board(self, uv):
        u, v = uv
        return (u * self.u_dir[0] + v * self.v_dir[0], u * self.u_dir[1] + v * self.v_dir[1])

    def corner(self):
        """Square 4's piece: from the grid's edge to the junction's bisector, seat 0's outer column."""
        h, t = self.half, math.tan(math.radians(self.alpha))
        return [self.board(p) for p in ((self.inner, -h), (self.inner, -3 * h), (3 * h / t, -3 * h), (h / t, -h))]

    def home_piece(self):
        """Home (105): the rest of the home column and a sector of the central polygon."""
        h, e = self.half, self.home_inner
        return [self.board(p) for p in ((e, -h), (e, h), (self.hub, h), (0, 0), (self.hub, -h))]

    def last_step(self):
        """Home-column square 104 of the 4-seat board, which has a picture of its own."""
        h, e = self.half, self.home_inner
        return [self.board(p) for p in ((self.inner, -h), (self.inner, h), (e, h), (e, -h))]

    def mirror(self, p):
        """p mirrored across the bisector between seat 0's start arm and the arm before it."""
        b = math.radians(self.axis - self.alpha)
        c, s = math.cos(2 * b), math.sin(2 * b)
        return (p[0] * c + p[1] * s, p[0] * s - p[1] * c)


def picture_polygon(region_of, placements):
    """The one picture polygon that puts region_of(i) under placement i, best fit over all placements.

    Returns the polygon (y up, from the picture's centre) and the worst misfit of a vertex, in units.
    """
    polys = [[pl.to_picture(p) for p in region_of(i)] for i, pl in enumerate(placements)]
    count = len(polys)
    mean = [(sum(q[v][0] for q in polys) / count, sum(q[v][1] for q in polys) / count) for v in range(len(polys[0]))]
    worst = max(math.dist(q[v], mean[v]) for q in polys for v in range(len(mean)))
    return mean, worst


def offset(poly, dists):
    """A convex polygon with edge i (from vertex i to i+1) moved outwards by dists[i] (inwards if < 0)."""
    m = len(poly)
    area = sum(poly[i][0] * poly[(i + 1) % m][1] - poly[(i + 1) % m][0] * poly[i][1] for i in range(m))
    sign = 1 if area > 0 else -1   # counter-clockwise polygons have their outside on the right of an edge
    lines = []
    for i in range(m):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % m]
        length = math.hypot(x2 - x1, y2 - y1)
        nx, ny = sign * (y2 - y1) / length, sign * -(x2 - x1) / length
        d = dists[i] if isinstance(dists, (list, tuple)) else dists
        lines.append(((x1 + nx * d, y1 + ny * d), (x2 - x1, y2 - y1)))
    out = []
    for i in range(m):
        (p, r), (q, s) = lines[i - 1], lines[i]
        cross = r[0] * s[1] - r[1] * s[0]
        t = ((q[0] - p[0]) * s[1] - (q[1] - p[1]) * s[0]) / cross
        out.append((p[0] + t * r[0], p[1] + t * r[1]))
    return out


def frame_size(polys, margin=0.0):
    """The picture's size: symmetric about its centre, in whole pixels at twice the size."""
    ext_x = max(abs(p[0]) for poly in polys for p in poly) + margin
    ext_y = max(abs(p[1]) for poly in polys for p in poly) + margin
    return math.ceil(4 * ext_x) / 2, math.ceil(4 * ext_y) / 2


def svg_points(poly, w, h):
    """Picture coordinates (y up, from the centre) as an SVG points list in a w x h drawing."""
    return " ".join(f"{w / 2 + x:.3f},{h / 2 - y:.3f}" for x, y in poly)


# ---- drawing ----------------------------------------------------------------------------------------

class Drawing(st.SvgDrawing):
    """A board drawing: gradients in the boards' stop notation, in user space where asked."""

    def gradient(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self.uid("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.define(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>{stops_svg(stops)}'
                    "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        gid = self.uid("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.define(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{units}>{stops_svg(stops)}'
                    "</radialGradient>")
        return f"url(#{gid})"


def stops_svg(stops):
    out = []
    for i, s in enumerate(stops):
        colour, at = s if isinstance(s, tuple) else (s, i / max(1, len(stops) - 1))
        colour, opacity = (colour.split("/") + ["1"])[:2]
        out.append(f'<stop offset="{at:.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>')
    return "".join(out)


GROUT = 1.6  # half the dark line between two board pieces
BEVEL = 1.4  # the grey band round a piece's face


def rounded_polygon(d, poly, inset, radius, fill, extra=""):
    """poly moved inwards by inset, with its corners rounded to radius (a convex polygon)."""
    core = offset(poly, -(inset + radius))
    d.add(f'<polygon points="{svg_points(core, d.w, d.h)}" fill="{fill}" stroke="{fill}" '
          f'stroke-width="{2 * radius:.2f}" stroke-linejoin="round"{extra}/>')
    return core


def tile(d, poly, ink=None, radius=4.0):
    """A board piece: poly (picture coordinates, y up) is its place, ink the dark area under it that
    meets the neighbours (poly itself when None). White and greys: the game tints the coloured ones.
    The shading has no direction, because the same piece lies at every turn on the 5- and 6-seat boards."""
    d.add(f'<polygon points="{svg_points(ink or poly, d.w, d.h)}" fill="{EDGE}"/>')
    rounded_polygon(d, poly, GROUT, radius, "#c3c6cc")
    core = offset(poly, -(GROUT + BEVEL + radius))
    cx = sum(p[0] for p in core) / len(core)
    cy = sum(p[1] for p in core) / len(core)
    reach = max(math.dist((cx, cy), p) for p in poly)
    fill = d.radial([("#ffffff", 0), ("#f8f8f9", 0.5), ("#e5e6e9", 1)], d.w / 2 + cx, d.h / 2 - cy, reach,
                    user=True)
    rounded_polygon(d, poly, GROUT + BEVEL, radius - 0.5, fill)
