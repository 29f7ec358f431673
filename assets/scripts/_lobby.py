"""Drawing kit of the lobbies and the sign-in screen: a drawing with its own ids, the game's pieces
(pawn, die, coin, a board seen from above or tilted) and the chunky round and pill buttons.

Every helper adds SVG to a Drawing; coordinates are design units, y downwards as in SVG. Light comes
from the top left: highlights sit up and left, lips and shadows fall down and a little right.
"""

import math

import _style as st

INK = st.INK
PIECE = {  # the token colours: (light, base, deep)
    "red": ("#ff8a7a", "#e8262f", "#a3101f"),
    "green": ("#8ff07a", "#1fa83a", "#10702a"),
    "yellow": ("#fff27a", "#f5b700", "#b07a00"),
    "blue": ("#7fd8ff", "#1683e0", "#0c4f9a"),
    "violet": ("#c9a2ff", "#7a3fe0", "#4c1f9e"),
    "orange": ("#ffc35c", "#f27a0c", "#a84a00"),
    "pink": ("#ff9fce", "#e8377f", "#a0154f"),
    "steel": ("#f2f5fb", "#aab4c8", "#5f6a84"),
}
PIP = "#1b1f4b"


class Drawing(st.SvgDrawing):
    """A lobby drawing: gradients in the lobby's stop notation, and framed panels."""

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("l")
        self.define(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">' + _stops(stops) +
                    "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.35, cy=0.3, r=0.8):
        gid = self.uid("r")
        self.define(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">' + _stops(stops) +
                    "</radialGradient>")
        return f"url(#{gid})"

    def panel(self, x, y, w, h, colour, radius=24, lip=8, outline_width=3):
        gid = self.uid("p")
        defs, body = st.panel(gid, x, y, w, h, colour, radius=radius, lip=lip, outline_width=outline_width)
        self.define(defs)
        self.add(body)


def _stops(stops):
    out = []
    for i, s in enumerate(stops):
        colour, offset = (s if isinstance(s, tuple) else (s, i / max(1, len(stops) - 1)))
        if colour.startswith("rgba"):
            rgb, a = colour[5:-1].rsplit(",", 1)
            out.append(f'<stop offset="{offset}" stop-color="rgb({rgb})" stop-opacity="{a.strip()}"/>')
        else:
            out.append(f'<stop offset="{offset}" stop-color="{colour}"/>')
    return "".join(out)


def rounded(x, y, w, h, r, **attrs):
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{r:.2f}" {extra}/>'


def star_path(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def sparkle(d, cx, cy, size, colour="#fff6c2", opacity=1.0):
    s = size
    d.add(f'<path d="M{cx} {cy - s} Q{cx + s * 0.18} {cy - s * 0.18} {cx + s} {cy} Q{cx + s * 0.18} '
          f'{cy + s * 0.18} {cx} {cy + s} Q{cx - s * 0.18} {cy + s * 0.18} {cx - s} {cy} Q{cx - s * 0.18} '
          f'{cy - s * 0.18} {cx} {cy - s} Z" fill="{colour}" opacity="{opacity}"/>')


# ---- the game's pieces -------------------------------------------------------------------------------

def pawn(d, x, y, height, colour, tilt=0, face=None):
    """A token standing with its base centred on (x, y): ball head, flared body, white-rimmed base."""
    light, base, deep = PIECE[colour]
    k = height / 120.0
    fill = d.radial([light, (base, 0.55), deep])
    edge = max(2.0, 4.5 * k)
    d.add(f'<g transform="translate({x} {y}) rotate({tilt}) scale({k}) translate(-40 -124)" stroke="{INK}" '
          f'stroke-width="{edge / k:.2f}" stroke-linejoin="round">'
          f'<ellipse cx="40" cy="116" rx="40" ry="15" fill="#ffffff"/>'
          f'<ellipse cx="40" cy="111" rx="31" ry="10" fill="{fill}" stroke-width="3"/>'
          f'<path d="M14 110 C18 84 28 66 30 50 L50 50 C52 66 62 84 66 110 Z" fill="{fill}"/>'
          f'<circle cx="40" cy="34" r="24" fill="{fill}"/>'
          f'<ellipse cx="32" cy="25" rx="9" ry="6" fill="#ffffff" stroke="none" opacity="0.75" '
          f'transform="rotate(-30 32 25)"/>'
          f'<path d="M26 92 C28 78 33 68 34 58" fill="none" stroke="#ffffff" stroke-width="4" '
          f'stroke-linecap="round" opacity="0.45"/>' + (face or "") + "</g>")


def robot_face():
    """A visor with two glowing eyes and an antenna, for the computer's pawn (in pawn units)."""
    return ('<path d="M40 10 L40 -6" stroke-width="4"/><circle cx="40" cy="-9" r="6" fill="#ff5a4f" '
            'stroke-width="3"/><rect x="22" y="26" width="36" height="16" rx="7" fill="#1b1f4b" stroke-width="3"/>'
            '<circle cx="32" cy="34" r="4" fill="#7ff3ff" stroke="none"/>'
            '<circle cx="48" cy="34" r="4" fill="#7ff3ff" stroke="none"/>')


def disc_token(d, cx, cy, r, colour):
    """A token seen from above: a dark edge, a white rim and a domed face."""
    light, base, deep = PIECE[colour]
    face = d.radial([light, (base, 0.6), deep], 0.38, 0.32, 0.75)
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff" stroke="{INK}" stroke-width="{max(1.5, r * 0.14):.2f}"/>'
          f'<circle cx="{cx}" cy="{cy}" r="{r * 0.72:.2f}" fill="{face}" stroke="{INK}" '
          f'stroke-width="{max(1, r * 0.07):.2f}"/>'
          f'<ellipse cx="{cx - r * 0.25:.2f}" cy="{cy - r * 0.3:.2f}" rx="{r * 0.28:.2f}" ry="{r * 0.16:.2f}" '
          f'fill="#ffffff" opacity="0.7" transform="rotate(-30 {cx - r * 0.25:.2f} {cy - r * 0.3:.2f})"/>')


PIPS = {1: [(0.5, 0.5)], 2: [(0.27, 0.27), (0.73, 0.73)], 3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
        4: [(0.27, 0.27), (0.73, 0.27), (0.27, 0.73), (0.73, 0.73)],
        5: [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)],
        6: [(0.27, 0.22), (0.73, 0.22), (0.27, 0.5), (0.73, 0.5), (0.27, 0.78), (0.73, 0.78)]}


def die(d, cx, cy, size, front=5, top=3, side=2, angle=0):
    """A die with depth: front face, top and right faces, pips; (cx, cy) is the front face's centre."""
    s, e = size, size * 0.3
    w = max(2.0, size * 0.06)
    front_fill = d.linear(["#ffffff", "#dfe5f2"], 0, 0, 1, 1)
    side_fill = d.linear(["#b9c3dc", "#8e9aba"], 0, 0, 1, 1)
    out = [f'<g transform="translate({cx} {cy}) rotate({angle}) translate({-s / 2} {-s / 2})" stroke="{INK}" '
           f'stroke-width="{w:.2f}" stroke-linejoin="round">',
           f'<path d="M0 0 L{e} {-e} L{s + e} {-e} L{s} 0 Z" fill="#ffffff"/>',
           f'<path d="M{s} 0 L{s + e} {-e} L{s + e} {s - e} L{s} {s} Z" fill="{side_fill}"/>',
           f'<rect x="0" y="0" width="{s}" height="{s}" rx="{s * 0.1:.2f}" fill="{front_fill}"/>',
           f'<g stroke="none" fill="{PIP}">']
    r = s * 0.09
    for u, v in PIPS[front]:
        out.append(f'<circle cx="{u * s:.2f}" cy="{v * s:.2f}" r="{r:.2f}"/>')
    for u, v in PIPS[top]:  # the top face: x runs along the edge, y up the slant
        out.append(f'<ellipse cx="{u * s + (1 - v) * e:.2f}" cy="{-(1 - v) * e:.2f}" rx="{r * 0.9:.2f}" '
                   f'ry="{r * 0.35:.2f}"/>')
    for u, v in PIPS[side]:
        out.append(f'<ellipse cx="{s + u * e:.2f}" cy="{v * s - u * e:.2f}" rx="{r * 0.35:.2f}" '
                   f'ry="{r * 0.85:.2f}" fill="#39406e"/>')
    out.append(f'</g><path d="M{s * 0.1} {s * 0.14} Q{s * 0.1} {s * 0.08} {s * 0.16} {s * 0.08} L{s * 0.5} '
               f'{s * 0.08}" fill="none" stroke="#ffffff" stroke-width="{w * 0.8:.2f}" stroke-linecap="round" '
               f'opacity="0.9"/></g>')
    d.add("".join(out))


def coin(d, cx, cy, r, tilt=0.0):
    """A gold coin, face on (tilt 0) or turned about its vertical axis (tilt up to ~0.7)."""
    rx = r * (1 - tilt)
    face = d.radial(["#fff6b0", ("#ffd23a", 0.5), "#e09a10"], 0.35, 0.3, 0.8)
    w = max(1.2, r * 0.12)
    d.add(f'<g stroke="{INK}" stroke-width="{w:.2f}">'
          f'<ellipse cx="{cx + r * 0.12 * (1 - tilt):.2f}" cy="{cy + r * 0.1:.2f}" rx="{rx:.2f}" ry="{r:.2f}" '
          f'fill="#b8720a"/>'
          f'<ellipse cx="{cx}" cy="{cy}" rx="{rx:.2f}" ry="{r:.2f}" fill="{face}"/>'
          f'<ellipse cx="{cx}" cy="{cy}" rx="{rx * 0.7:.2f}" ry="{r * 0.7:.2f}" fill="none" stroke="#c98a12" '
          f'stroke-width="{w * 0.7:.2f}"/></g>'
          f'<g transform="translate({cx} {cy}) scale({1 - tilt:.3f} 1)">'
          f'<path d="{star_path(0, 0, r * 0.42, r * 0.18)}" fill="#fff3a8" stroke="#c98a12" '
          f'stroke-width="{w * 0.5:.2f}"/></g>'
          f'<ellipse cx="{cx - rx * 0.38:.2f}" cy="{cy - r * 0.45:.2f}" rx="{rx * 0.22:.2f}" ry="{r * 0.12:.2f}" '
          f'fill="#ffffff" opacity="0.8" transform="rotate(-35 {cx - rx * 0.38:.2f} {cy - r * 0.45:.2f})"/>')


def coin_stack(d, cx, base_y, r, count):
    """Coins lying flat, stacked upwards from base_y."""
    for i in range(count):
        y = base_y - i * r * 0.32
        d.add(f'<g stroke="{INK}" stroke-width="{max(1.2, r * 0.1):.2f}">'
              f'<path d="M{cx - r} {y} L{cx - r} {y + r * 0.22} A{r} {r * 0.38} 0 0 0 {cx + r} {y + r * 0.22} '
              f'L{cx + r} {y} Z" fill="#c98a12"/>'
              f'<ellipse cx="{cx}" cy="{y}" rx="{r}" ry="{r * 0.38:.2f}" fill="#ffd23a"/>'
              f'<ellipse cx="{cx}" cy="{y}" rx="{r * 0.62:.2f}" ry="{r * 0.22:.2f}" fill="none" '
              f'stroke="#e09a10" stroke-width="{max(1, r * 0.07):.2f}"/></g>')


# ---- the board -----------------------------------------------------------------------------------------

SEATS = ("green", "yellow", "blue", "red")  # clockwise from the top left yard


def board_top(size):
    """A Ludo board of 15 x 15 squares seen from above, in a size x size box at the origin (SVG text)."""
    c = size / 15.0
    out = [rounded(0, 0, size, size, c * 0.6, fill="#fbfbfd", stroke=INK, stroke_width=c * 0.22)]
    yards = {"green": (0, 0), "yellow": (9, 0), "blue": (9, 9), "red": (0, 9)}
    for colour, (gx, gy) in yards.items():
        light, base, deep = PIECE[colour]
        out.append(rounded(gx * c, gy * c, 6 * c, 6 * c, c * 0.5, fill=base, stroke=INK, stroke_width=c * 0.12))
        out.append(rounded((gx + 1) * c, (gy + 1) * c, 4 * c, 4 * c, c * 0.5, fill="#ffffff", stroke=INK,
                           stroke_width=c * 0.08))
        for u, v in ((2, 2), (4, 2), (2, 4), (4, 4)):
            out.append(f'<circle cx="{(gx + u) * c:.2f}" cy="{(gy + v) * c:.2f}" r="{c * 0.55:.2f}" fill="{light}" '
                       f'stroke="{deep}" stroke-width="{c * 0.08:.2f}"/>')
    grid = []
    for i in range(6):  # the cross of paths: three columns and three rows of six squares each way
        for j in range(3):
            for gx, gy in ((6 + j, i), (6 + j, 9 + i), (i, 6 + j), (9 + i, 6 + j)):
                grid.append(f"M{gx * c:.2f} {gy * c:.2f} h{c:.2f} v{c:.2f} h{-c:.2f} Z")
    home = {"green": [(1 + i, 7) for i in range(5)] + [(1, 6)], "yellow": [(7, 1 + i) for i in range(5)] + [(8, 1)],
            "blue": [(13 - i, 7) for i in range(5)] + [(13, 8)], "red": [(7, 13 - i) for i in range(5)] + [(6, 13)]}
    for colour, cells in home.items():
        for gx, gy in cells:
            out.append(f'<rect x="{gx * c:.2f}" y="{gy * c:.2f}" width="{c:.2f}" height="{c:.2f}" '
                       f'fill="{PIECE[colour][1]}"/>')
    out.append(f'<path d="{" ".join(grid)}" fill="none" stroke="{INK}" stroke-opacity="0.55" '
               f'stroke-width="{c * 0.07:.2f}"/>')
    m = 7.5 * c
    for colour, (ax, ay, bx, by) in {"green": (6, 6, 6, 9), "yellow": (6, 6, 9, 6), "blue": (9, 6, 9, 9),
                                     "red": (6, 9, 9, 9)}.items():
        out.append(f'<path d="M{ax * c:.2f} {ay * c:.2f} L{bx * c:.2f} {by * c:.2f} L{m:.2f} {m:.2f} Z" '
                   f'fill="{PIECE[colour][1]}" stroke="{INK}" stroke-width="{c * 0.1:.2f}"/>')
    for gx, gy in ((2, 6), (6, 12), (12, 8), (8, 2)):  # safe squares
        out.append(f'<path d="{star_path((gx + 0.5) * c, (gy + 0.5) * c, c * 0.4, c * 0.17)}" fill="#9aa6c4"/>')
    return "".join(out)


def tilted_board(d, cx, cy, size, turn=-18, squash=0.62, thickness=None, bezel=0):
    """The board lying on the table in a three-quarter view, centred on (cx, cy).

    Returns a function that maps board squares (column, row; fractional) to the drawing's coordinates,
    so that pieces can be stood on it.
    """
    t = thickness if thickness is not None else size * 0.05
    a = math.radians(turn)
    # Board units -> drawing: rotate by turn, then squash vertically about the centre.
    m = (math.cos(a), math.sin(a) * squash, -math.sin(a), math.cos(a) * squash)

    def at(col, row):
        u, v = (col / 15.0 - 0.5) * size, (row / 15.0 - 0.5) * size
        return cx + m[0] * u + m[2] * v, cy + m[1] * u + m[3] * v

    b = bezel / size * 15.0
    corners = [at(-b, -b), at(15 + b, -b), at(15 + b, 15 + b), at(-b, 15 + b)]
    low = max(range(4), key=lambda i: corners[i][1])
    side = [corners[(low - 1) % 4], corners[low], corners[(low + 1) % 4]]
    d.add(f'<ellipse cx="{cx + size * 0.03:.2f}" cy="{cy + t + size * 0.08:.2f}" rx="{size * 0.72:.2f}" '
          f'ry="{size * 0.42:.2f}" fill="#0a1540" opacity="0.28" filter="{d.blur(size * 0.03)}"/>')
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in side) + " " + " ".join(
        f"{x:.2f},{y + t:.2f}" for x, y in reversed(side))
    d.add(f'<polygon points="{pts}" fill="{"#2a2f52" if bezel else "#c7cde0"}" stroke="{INK}" '
          f'stroke-width="{size * 0.012:.2f}" stroke-linejoin="round"/>')
    ox, oy = at(0, 0)
    frame = ""
    if bezel:  # a tablet around the board: dark glass edge with a lit rim
        frame = (rounded(-bezel, -bezel, size + 2 * bezel, size + 2 * bezel, bezel * 1.2, fill="#343a66",
                         stroke=INK, stroke_width=size * 0.014) +
                 rounded(-bezel * 0.55, -bezel * 0.55, size + 1.1 * bezel, size + 1.1 * bezel, bezel * 0.8,
                         fill="#1b1f3b"))
    d.add(f'<g transform="matrix({m[0]:.4f} {m[1]:.4f} {m[2]:.4f} {m[3]:.4f} {ox:.2f} {oy:.2f})">'
          f'{frame}{board_top(size)}</g>')
    return at


# ---- buttons and glyphs ------------------------------------------------------------------------------

def round_button(d, cx, cy, r, colour, lip=None):
    """A chunky round button: lit face, darker lip below, dark outline, soft shadow."""
    lip = lip if lip is not None else max(3, r * 0.12)
    face = d.linear([st.shade(colour, 1.25), colour, st.shade(colour, 0.85)])
    shine = d.linear(["rgba(255,255,255,0.7)", "rgba(255,255,255,0)"])
    w = max(2, r * 0.07)
    d.add(f'<g filter="{d.shadow(max(1.5, r * 0.06), max(2, r * 0.08), 0.35)}">'
          f'<circle cx="{cx}" cy="{cy + lip / 2:.2f}" r="{r - w / 2:.2f}" fill="{st.shade(colour, 0.6)}" '
          f'stroke="{INK}" stroke-width="{w:.2f}"/>'
          f'<circle cx="{cx}" cy="{cy - lip / 2:.2f}" r="{r - w / 2:.2f}" fill="{face}" stroke="{INK}" '
          f'stroke-width="{w:.2f}"/></g>'
          f'<ellipse cx="{cx - r * 0.18:.2f}" cy="{cy - lip / 2 - r * 0.45:.2f}" rx="{r * 0.55:.2f}" '
          f'ry="{r * 0.32:.2f}" fill="{shine}"/>')
    return cy - lip / 2  # the face's centre, where a glyph goes


def glyph(d, name, cx, cy, size, fill="#ffffff", edge=INK, rotate=0):
    """A white icon with a dark edge, centred on (cx, cy), drawn from GLYPHS in a 100-unit box."""
    k = size / 100.0
    shape = GLYPHS[name]
    d.add(f'<g transform="translate({cx} {cy}) rotate({rotate}) scale({k:.4f}) translate(-50 -50)" '
          f'stroke-linejoin="round" stroke-linecap="round">'
          f'<g fill="{edge}" stroke="{edge}" stroke-width="12" transform="translate(1.5 3)" opacity="0.35">'
          f'{shape}</g><g fill="{edge}" stroke="{edge}" stroke-width="12">{shape}</g>'
          f'<g fill="{fill}" stroke="none">{shape}</g>'
          f'<g fill="{edge}" stroke="none">{GLYPH_DETAILS.get(name, "")}</g></g>')


GLYPH_DETAILS = {  # marks drawn in the edge colour over the white shape
    "robot": '<circle cx="36" cy="46" r="7"/><circle cx="64" cy="46" r="7"/><rect x="36" y="60" width="28" '
             'height="6" rx="3"/>',
    "gear": '<circle cx="50" cy="50" r="13"/>',
    "camera": '<circle cx="50" cy="54" r="17"/>',
    "book": '<path d="M48 26 L48 84 L52 84 L52 26 Z"/>',
}

GLYPHS = {
    "person": '<circle cx="50" cy="32" r="18"/><path d="M16 88 C16 62 32 54 50 54 C68 54 84 62 84 88 Z"/>',
    "gear": ('<path d="' + " ".join(
        f"M{50 + 30 * math.cos(math.radians(a - 11)):.1f} {50 + 30 * math.sin(math.radians(a - 11)):.1f} "
        f"L{50 + 44 * math.cos(math.radians(a - 8)):.1f} {50 + 44 * math.sin(math.radians(a - 8)):.1f} "
        f"L{50 + 44 * math.cos(math.radians(a + 8)):.1f} {50 + 44 * math.sin(math.radians(a + 8)):.1f} "
        f"L{50 + 30 * math.cos(math.radians(a + 11)):.1f} {50 + 30 * math.sin(math.radians(a + 11)):.1f} Z"
        for a in range(0, 360, 45)) + '"/><circle cx="50" cy="50" r="32"/>'),
    "note": '<path d="M38 72 L38 22 L80 12 L80 62 L72 62 L72 28 L46 34 L46 72 Z"/>'
            '<ellipse cx="30" cy="74" rx="14" ry="11"/><ellipse cx="66" cy="64" rx="14" ry="11"/>',
    "speaker": '<path d="M14 38 L32 38 L54 18 L54 82 L32 62 L14 62 Z"/>'
               '<path d="M64 34 Q74 50 64 66 L70 70 Q84 50 70 30 Z"/><path d="M74 22 Q94 50 74 78 L80 82 '
               'Q104 50 80 18 Z"/>',
    "mute": '<path d="M14 38 L32 38 L54 18 L54 82 L32 62 L14 62 Z"/>',
    "slash": '<path d="M14 14 L86 86" stroke-width="12" fill="none"/>',
    "star": f'<path d="{star_path(50, 54, 44, 19)}"/>',
    "share": '<circle cx="72" cy="22" r="14"/><circle cx="26" cy="50" r="14"/><circle cx="72" cy="78" r="14"/>'
             '<path d="M72 22 L26 50 L72 78" fill="none" stroke-width="9"/>',
    "shield": '<path d="M50 8 L86 22 C86 56 72 80 50 94 C28 80 14 56 14 22 Z"/>',
    "trophy": '<path d="M28 12 L72 12 L72 40 C72 56 62 62 54 64 L54 74 L68 80 L68 90 L32 90 L32 80 L46 74 '
              'L46 64 C38 62 28 56 28 40 Z"/><path d="M28 20 L12 20 C12 38 20 46 30 48 L30 40 C24 38 20 32 20 28 '
              'L28 28 Z"/><path d="M72 20 L88 20 C88 38 80 46 70 48 L70 40 C76 38 80 32 80 28 L72 28 Z"/>',
    "book": '<path d="M50 24 C40 16 24 14 10 18 L10 82 C24 78 40 80 50 88 C60 80 76 78 90 82 L90 18 '
            'C76 14 60 16 50 24 Z"/>',
    "pencil": '<path d="M16 84 L22 62 L66 18 L82 34 L38 78 Z"/><path d="M70 14 L76 8 L92 24 L86 30 Z"/>',
    "check": '<path d="M12 52 L26 38 L42 54 L76 16 L90 30 L42 84 Z"/>',
    "plus": '<path d="M40 12 L60 12 L60 40 L88 40 L88 60 L60 60 L60 88 L40 88 L40 60 L12 60 L12 40 L40 40 Z"/>',
    "minus": '<path d="M12 40 L88 40 L88 60 L12 60 Z"/>',
    "back": '<path d="M10 50 L46 14 L46 36 L88 36 L88 64 L46 64 L46 86 Z"/>',
    "cross": '<path d="M24 10 L50 36 L76 10 L90 24 L64 50 L90 76 L76 90 L50 64 L24 90 L10 76 L36 50 L10 24 Z"/>',
    "globe": '<circle cx="50" cy="50" r="40"/>',
    "robot": '<path d="M50 6 L50 18" stroke-width="8" fill="none"/><circle cx="50" cy="8" r="7"/>'
             '<rect x="16" y="20" width="68" height="58" rx="16"/><rect x="6" y="38" width="10" height="24" rx="4"/>'
             '<rect x="84" y="38" width="10" height="24" rx="4"/><path d="M34 80 L66 80 L60 94 L40 94 Z"/>',
    "pawn": '<circle cx="50" cy="24" r="16"/><path d="M30 84 C33 64 42 50 44 40 L56 40 C58 50 67 64 70 84 Z"/>'
            '<ellipse cx="50" cy="86" rx="32" ry="9"/>',
    "swap": '<path d="M18 46 C18 26 34 14 52 14 C64 14 74 19 80 28 L88 20 L90 50 L62 46 L70 38 C66 32 60 28 52 28 '
            'C42 28 32 36 32 46 Z"/><path d="M82 54 C82 74 66 86 48 86 C36 86 26 81 20 72 L12 80 L10 50 L38 54 '
            'L30 62 C34 68 40 72 48 72 C58 72 68 64 68 54 Z"/>',
    "camera": '<path d="M10 34 C10 28 14 26 20 26 L32 26 L38 16 L62 16 L68 26 L80 26 C86 26 90 28 90 34 L90 76 '
              'C90 82 86 84 80 84 L20 84 C14 84 10 82 10 76 Z"/>',
    "crown": '<path d="M10 78 L16 30 L34 52 L50 18 L66 52 L84 30 L90 78 Z"/>',
}


def pill(d, w, h, colour, radius=None, margin=6):
    """A chunky lit button filling a w x h drawing (the house button); returns its face box (x, y, w, h)."""
    r = radius if radius is not None else h * 0.42
    lip = max(5, h * 0.09)
    x, y, pw, ph = margin, margin / 2, w - 2 * margin, h - 1.5 * margin
    d.panel(x, y, pw, ph, colour, radius=r, lip=lip)
    return x, y, pw, ph - lip


def mix(a, b, t):
    """Colour a blended towards b by t (0..1)."""
    ca = [int(a.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{round(u + (v - u) * t):02x}" for u, v in zip(ca, cb))


def field(d, x, y, w, h, tint="#141a45", radius=None):
    """A recessed text field: dark, shaded under its top edge, lit along its bottom edge."""
    r = radius if radius is not None else h * 0.32
    fill = d.linear([st.shade(tint, 0.7), tint, st.shade(tint, 1.25)])
    d.add(rounded(x, y, w, h, r, fill=st.shade(tint, 1.9), stroke=INK, stroke_width=3),
          rounded(x + 3, y + 3, w - 6, h - 7, r * 0.85, fill=fill),
          rounded(x + 5, y + 4, w - 10, h * 0.22, r * 0.5, fill="#000000", opacity=0.3, filter=d.blur(1.5)))
