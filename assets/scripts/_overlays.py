"""Pieces shared by the overlay, chat and rules drawings, on top of the house look of _style.

A Drawing collects defs and body with unique ids; the helpers add to it. Light comes from the top left:
faces get lighter towards the top, wells (recessed areas) get their shadow along the top edge.
Coordinates are SVG ones (y downwards) in design units.
"""

import importlib
import math
import os
import re

import _ludo
import _style as S

# Illustrations show the match's own pictures, made by these scripts: a script that draws them reads them.
MATCH_SCRIPTS = ["ludo_board", "ludo_yards", "ludo_tokens", "ludo_dice"]
MATCH_INPUTS = [f"assets/scripts/{m}.py" for m in MATCH_SCRIPTS]
BRIGHT = [_ludo.hex_colour(c[1]) for c in _ludo.COLOURS]  # the game's strong and light tints
LIGHT = [_ludo.hex_colour(c[2]) for c in _ludo.COLOURS]

WELL = "#141b3e"


def mul(hex_colour, factor):
    """The colour with every channel multiplied: brighter or darker without washing it out."""
    h = hex_colour.lstrip("#")
    return "#" + "".join(f"{max(0, min(255, round(int(h[i:i + 2], 16) * factor))):02x}" for i in (0, 2, 4))


class Drawing:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body = [], []
        self._count = 0
        self.pictures, self.tints = {}, {}

    def uid(self, stem):
        self._count += 1
        return f"{stem}{self._count}"

    def add(self, body, defs=""):
        self.body.append(body)
        if defs:
            self.defs.append(defs)
        return self

    def add_pair(self, pair):
        defs, body = pair
        return self.add(body, defs)

    def gradient(self, top, bottom, x2=0, y2=1):
        gid = self.uid("g")
        self.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
                         f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
                         f'</linearGradient>')
        return f"url(#{gid})"

    def radial(self, inner, outer, cx=0.35, cy=0.3, r=0.8, outer_opacity=1):
        gid = self.uid("r")
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
                         f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}" '
                         f'stop-opacity="{outer_opacity}"/></radialGradient>')
        return f"url(#{gid})"

    def shadow(self, blur=4, dy=4, opacity=0.35):
        fid = self.uid("f")
        self.defs.append(S.soft_shadow(fid, blur, dy, opacity))
        return f"url(#{fid})"

    def blur(self, amount):
        fid = self.uid("b")
        self.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                         f'<feGaussianBlur stdDeviation="{amount}"/></filter>')
        return f"url(#{fid})"

    def tint(self, colour):
        """A filter that multiplies by the colour, as the game tints a sprite."""
        if colour not in self.tints:
            fid = self.tints[colour] = self.uid("t")
            r, g, b = (int(colour.lstrip("#")[i:i + 2], 16) / 255 for i in (0, 2, 4))
            self.defs.append(f'<filter id="{fid}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                             f'values="{r:.3f} 0 0 0 0 0 {g:.3f} 0 0 0 0 0 {b:.3f} 0 0 0 0 0 1 0"/></filter>')
        return f"url(#{self.tints[colour]})"

    def flat(self, colour, opacity):
        """A filter that paints a picture's shape in one colour."""
        fid = self.uid("k")
        r, g, b = (int(colour.lstrip("#")[i:i + 2], 16) / 255 for i in (0, 2, 4))
        self.defs.append(f'<filter id="{fid}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                         f'values="0 0 0 0 {r:.3f} 0 0 0 0 {g:.3f} 0 0 0 0 {b:.3f} 0 0 0 {opacity} 0"/></filter>')
        return f"url(#{fid})"

    def clip(self, shape):
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}">{shape}</clipPath>')
        return f"url(#{cid})"

    def svg(self):
        return S.svg(self.width, self.height, "".join(self.body), "".join(self.defs))


# --- panels and buttons -------------------------------------------------------------------------------

def panel(d, x, y, w, h, colour, radius=24, lip=8, outline_width=3):
    d.add_pair(S.panel(d.uid("p"), x, y, w, h, colour, radius, lip, outline_width=outline_width))


def popup(d, x, y, w, h, radius=30, lip=10, colour=S.POPUP):
    """The dark popup body: lip and soft shadow, a gentle gradient, a slim highlight along the top and a
    thin bright rim inside the edge."""
    face = d.gradient(mul(colour, 1.45), mul(colour, 0.85))
    d.add(f'<g filter="{d.shadow(6, 6, 0.45)}"><rect x="{x + 2}" y="{y + lip + 2}" width="{w - 4}" '
          f'height="{h - lip - 4}" rx="{radius}" fill="{S.shade(colour, 0.55)}" stroke="{S.INK}" stroke-width="4"/>'
          f'<rect x="{x + 2}" y="{y + 2}" width="{w - 4}" height="{h - lip - 4}" rx="{radius}" fill="{face}" '
          f'stroke="{S.INK}" stroke-width="4"/></g>'
          f'<rect x="{x + 9}" y="{y + 9}" width="{w - 18}" height="{h - lip - 18}" rx="{radius - 7}" '
          f'fill="none" stroke="{S.POPUP_EDGE}" stroke-width="2.5"/>'
          f'<path d="M{x + radius + 4} {y + 16} H{x + w - radius - 4}" stroke="#ffffff" stroke-width="5" '
          f'stroke-linecap="round" opacity="0.28"/>')


def well(d, x, y, w, h, radius=16, fill=WELL, opacity=0.85):
    """A recessed area: darker, its shadow along the top, a faint light edge at the bottom."""
    shade_id = d.uid("w")
    d.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" fill="{fill}" opacity="{opacity}"/>'
          f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" fill="url(#{shade_id})"/>'
          f'<rect x="{x + 1}" y="{y + 1}" width="{w - 2}" height="{h - 2}" rx="{radius}" fill="none" '
          f'stroke="#ffffff" stroke-opacity="0.12" stroke-width="2"/>',
          S.vertical_gradient(shade_id, "rgba(0,0,0,0.45)", "rgba(0,0,0,0)").replace(
              '<stop offset="1"', '<stop offset="0.25"'))


def band(d, x, y, w, h, colour, radius=16):
    """A lit strip without a lip, for title bands and plates."""
    fill = d.gradient(S.shade(colour, 1.2), S.shade(colour, 0.85))
    d.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" fill="{fill}" stroke="{S.INK}" '
          f'stroke-width="3"/><rect x="{x + radius * 0.5}" y="{y + 4}" width="{w - radius}" height="{h * 0.3}" '
          f'rx="{min(radius, h * 0.15)}" fill="#ffffff" opacity="0.3"/>')


def round_button(d, cx, cy, r, colour, lip=None):
    """A chunky round button: lip below, gradient face, highlight at the top left, soft shadow."""
    lip = r * 0.12 if lip is None else lip
    face = d.gradient(S.shade(colour, 1.25), S.shade(colour, 0.85))
    d.add(f'<g filter="{d.shadow(3, 3)}"><circle cx="{cx}" cy="{cy + lip}" r="{r}" fill="{S.shade(colour, 0.6)}" '
          f'stroke="{S.INK}" stroke-width="3"/><circle cx="{cx}" cy="{cy}" r="{r}" fill="{face}" '
          f'stroke="{S.INK}" stroke-width="3"/></g>'
          f'<ellipse cx="{cx - r * 0.25}" cy="{cy - r * 0.5}" rx="{r * 0.55}" ry="{r * 0.3}" fill="#ffffff" '
          f'opacity="0.35" transform="rotate(-20 {cx - r * 0.25} {cy - r * 0.5})"/>')


def glyph(d, path, fill="#ffffff", width=3.5, dy=2):
    """An embossed white glyph: a dark drop below, then the glyph with an ink outline."""
    d.add(f'<g stroke-linejoin="round" stroke-linecap="round"><path d="{path}" fill="{S.INK}" '
          f'stroke="{S.INK}" stroke-width="{width * 2}" opacity="0.35" transform="translate(0 {dy})"/>'
          f'<path d="{path}" fill="{fill}" stroke="{S.INK}" stroke-width="{width}"/></g>')


def star_path(cx, cy, r, inner=0.45, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def sparkle_path(cx, cy, r):
    q = r * 0.28
    return (f"M{cx} {cy - r} Q{cx + q * 0.4} {cy - q * 0.4} {cx + r} {cy} Q{cx + q * 0.4} {cy + q * 0.4} "
            f"{cx} {cy + r} Q{cx - q * 0.4} {cy + q * 0.4} {cx - r} {cy} "
            f"Q{cx - q * 0.4} {cy - q * 0.4} {cx} {cy - r} Z")


def gold_star(d, cx, cy, r, turn=-90):
    fill = d.gradient("#fff3a0", S.GOLD_DEEP)
    d.add(f'<path d="{star_path(cx, cy, r, 0.48, 5, turn)}" fill="{fill}" stroke="{S.INK}" stroke-width="3" '
          f'stroke-linejoin="round"/><path d="{star_path(cx - r * 0.08, cy - r * 0.1, r * 0.45, 0.48, 5, turn)}" '
          f'fill="#ffffff" opacity="0.45"/>')


# --- the match's own pictures, for illustrations -----------------------------------------------------

_makers = {}


def match_picture(name):
    """The drawing (SVG text) of one of the match's pictures, by its frame name; None if none is made."""
    if not _makers:
        for module in MATCH_SCRIPTS:
            for path, make in importlib.import_module(module).OUTPUTS.items():
                _makers[os.path.basename(path)[:-4]] = make
    make = _makers.get(name)
    return make() if make else None


def sprite(d, name, x, y, degrees=0, flip_x=False, flip_y=False, scale=1.0, tint=None, look=None):
    """Shows a match picture centred at (x, y) as the game shows a sprite: turned clockwise, mirrored,
    scaled and tinted (or given another filter, `look`). Returns False while nobody draws the picture."""
    if name not in d.pictures:
        text = match_picture(name)
        if text is None:
            return False
        w, h = (float(v) for v in re.search(r'width="([\d.]+)(?:px)?" height="([\d.]+)', text).groups())
        prefix = d.uid("s") + "_"
        inner = re.sub(r'(id="|url\(#|href="#)', lambda m: m.group(1) + prefix, text[text.index(">") + 1:
                                                                                     text.rindex("</svg>")])
        d.defs.append(f'<g id="{prefix}p">{inner}</g>')
        d.pictures[name] = (f"{prefix}p", w, h)
    gid, w, h = d.pictures[name]
    look = look or (d.tint(tint) if tint and tint.lower() != "#ffffff" else None)
    look = f' filter="{look}"' if look else ""
    d.add(f'<use href="#{gid}" transform="translate({x:.2f} {y:.2f}) rotate({degrees}) '
          f'scale({-scale if flip_x else scale} {-scale if flip_y else scale}) translate({-w / 2} {-h / 2})"{look}/>')
    return True


def token(d, cx, cy, height, colour):
    """The match's token of colour number `colour`, about `height` tall, its foot near (cx, cy)."""
    s = height / 62.0
    sprite(d, f"c_{_ludo.COLOURS[colour][0]}.png", cx, cy - 28 * s, scale=s)


def die(d, cx, cy, size, value, turn=0):
    """The match's die at rest showing `value`, about `size` wide, turned by `turn` degrees."""
    sprite(d, f"dice00{value - 1}.png", cx, cy, degrees=turn, scale=size / 66.0)


def arrow(d, path, colour=S.GOLD, width=12, head=None):
    """A chunky arrow along an SVG path; `head` is (end x, end y, direction in degrees) of the path's end,
    beyond which the head's tip reaches."""
    parts = [f'<path d="{path}" fill="none" stroke="{S.INK}" stroke-width="{width + 6}" stroke-linecap="round"/>',
             f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>']
    if head:
        ex, ey, angle = head
        a = width * 1.25
        tri = (f"M{ex + a * 1.6:.1f} {ey:.1f} L{ex - a * 0.4:.1f} {ey - a * 1.15:.1f} "
               f"L{ex - a * 0.4:.1f} {ey + a * 1.15:.1f} Z")
        parts.append(f'<path d="{tri}" fill="{colour}" stroke="{S.INK}" stroke-width="3.5" stroke-linejoin="round" '
                     f'transform="rotate({angle:.1f} {ex:.1f} {ey:.1f})"/>')
    d.add(f'<g filter="{d.shadow(2, 3, 0.3)}">{"".join(parts)}</g>'
          f'<path d="{path}" fill="none" stroke="#ffffff" stroke-width="{width * 0.25:.1f}" stroke-linecap="round" '
          f'opacity="0.45" transform="translate(-1 -{width * 0.2:.1f})"/>')


def loop_arrow(d, cx, cy, r, colour="#4cc26a", start=125, sweep=285):
    """A round 'once more' arrow turning clockwise from `start` degrees through `sweep` degrees."""
    a0, a1 = math.radians(start), math.radians(start + sweep)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    path = f"M{x0:.1f} {y0:.1f} A{r} {r} 0 {1 if sweep > 180 else 0} 1 {x1:.1f} {y1:.1f}"
    arrow(d, path, colour, width=r * 0.26, head=(x1, y1, start + sweep + 90))


# --- the four-seat Ludo board, for illustrations ------------------------------------------------------

# Seat 0's squares 0..12 and home column 100..105 on the four-seat board, y upwards in the 768 x 1024
# design area; seat k's lie turned clockwise by k quarter turns about the centre.
RING0 = [(334.103, 212.617), (334.103, 262.514), (334.103, 312.411), (334.103, 362.308), (334.103, 423.166),
         (295.166, 462.103), (234.308, 462.103), (184.411, 462.103), (134.514, 462.103), (84.617, 462.103),
         (34.719, 462.103), (34.719, 512), (34.719, 561.897)]
HOME0 = [(384, 212.617), (384, 262.514), (384, 312.411), (384, 362.308), (384, 414.338), (384, 474.577)]
CENTRE = (384, 512)


def _turn(point, quarters):
    dx, dy = point[0] - CENTRE[0], point[1] - CENTRE[1]
    for _ in range(quarters % 4):
        dx, dy = dy, -dx
    return CENTRE[0] + dx, 1024 - (CENTRE[1] + dy)  # SVG y


def ring_square(i):
    """Ring square i (0..51) in SVG coordinates of the design area."""
    return _turn(RING0[i % 13], i // 13)


def home_square(seat, j):
    return _turn(HOME0[j], seat)


def yard_spots(seat):
    px, py = _turn((CENTRE[0] - 230, CENTRE[1] - 230), seat)
    return [(px + dx, py + dy) for dx, dy in ((-43, -43), (43, -43), (-43, 43), (43, 43))]


def draw_board(d, x, y, scale, colours=(0, 1, 2, 3)):
    """The four-seat board laid out as the game lays it (yards, ring, corner pieces, home columns, the
    seats' colours by number), its design-area point (6, 134) at (x, y), scaled. Returns the mapping
    from design-area points to the drawing, for placing pieces on it."""
    def bright(seat):
        return BRIGHT[colours[seat % 4]]
    d.add(f'<g transform="translate({x - 6 * scale:.2f} {y - 134 * scale:.2f}) scale({scale})">'
          f'<rect x="12" y="142" width="744" height="744" rx="30" fill="#030818" opacity="0.5"/>')
    for seat in range(4):
        px, py = _turn((CENTRE[0] - 230, CENTRE[1] - 230), seat)
        sprite(d, "playerBg1_4.png", px, py + 5, tint=bright(seat))
        sprite(d, "playerBg2_4.png", px, py)
        sprite(d, "playerBg3_4.png", px, py, tint=LIGHT[colours[seat]])
    for i in range(52):
        seat, j = divmod(i, 13)
        sx, sy = ring_square(i)
        sprite(d, "4p_board_obj_1.png", sx, sy, tint=bright(seat) if j == 0 else bright(seat + 1) if j == 8 else None)
        if j in (0, 8) and not sprite(d, "4p_board_obj_3.png", sx, sy, tint=LIGHT[colours[seat]] if j == 0 else None):
            d.add(f'<path d="{star_path(sx, sy, 16, 0.48)}" fill="#ffffff" stroke="#9aa3b8" stroke-width="2" '
                  f'stroke-linejoin="round"/>')  # the match's marker, while it has none of its own
    for i in range(8):
        pl = _ludo.corner_placement(4, i)
        sprite(d, "4p_board_obj_2.png", CENTRE[0] + pl.pos[0], CENTRE[1] - pl.pos[1], pl.degrees, pl.flip_x,
               pl.flip_y)
    for seat in range(4):
        for j, name in enumerate(["4p_board_obj_1.png"] * 4 + ["4p_board_obj_9.png", "4p_board_obj_4.png"]):
            sprite(d, name, *home_square(seat, j), degrees=90 * seat if j >= 4 else 0, tint=bright(seat))
    d.add('</g>')
    return lambda p: (x + (p[0] - 6) * scale, y + (p[1] - 134) * scale)


# --- rules pages ---------------------------------------------------------------------------------------

def rule_page(width, height, window, heading=True):
    """A rules page: a dark card, a band for the heading on top and the illustration window
    (x, y, w, h), which shows a piece of the blue table. The game writes the heading and the text."""
    d = Drawing(width, height)
    face = d.gradient(mul(S.POPUP, 1.35), mul(S.POPUP, 0.95))
    d.add(f'<rect x="3" y="3" width="{width - 6}" height="{height - 6}" rx="26" fill="{face}" stroke="{S.INK}" '
          f'stroke-width="4"/><rect x="10" y="10" width="{width - 20}" height="{height - 20}" rx="20" '
          f'fill="none" stroke="{S.POPUP_EDGE}" stroke-width="2"/>')
    if heading:
        d.add(f'<rect x="16" y="14" width="{width - 32}" height="64" rx="18" fill="{mul(S.POPUP, 0.62)}"/>'
              f'<path d="M40 84 H{width - 40}" stroke="{S.GOLD}" stroke-width="3" stroke-linecap="round" '
              f'opacity="0.75"/>')
        for gx in (40, width - 40):
            d.add(f'<path d="{sparkle_path(gx, 46, 9)}" fill="{S.GOLD}" opacity="0.85"/>')
    x, y, w, h = window
    table = d.radial("#2d5ec8", S.TABLE_BLUE, 0.3, 0.25, 0.9)
    d.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="20" fill="{table}" stroke="{S.INK}" '
          f'stroke-width="3"/>')
    well(d, x, y, w, h, radius=20, fill="#000000", opacity=0)
    return d


def open_window(d, window):
    """Starts what is seen through a page window (x, y, w, h); window_rim() ends it."""
    x, y, w, h = window
    clip = d.clip(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="20"/>')
    d.add(f'<g clip-path="{clip}">')


def board_window(d, window, centre, scale):
    """Opens the window on the board, the design-area point `centre` in its middle."""
    x, y, w, h = window
    open_window(d, window)
    return draw_board(d, x + w / 2 - (centre[0] - 6) * scale, y + h / 2 - (centre[1] - 134) * scale, scale)


def window_rim(d, window):
    x, y, w, h = window
    d.add(f'</g><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="20" fill="none" stroke="{S.INK}" '
          f'stroke-width="4"/><rect x="{x + 3}" y="{y + 3}" width="{w - 6}" height="{h - 6}" rx="17" fill="none" '
          f'stroke="#ffffff" stroke-opacity="0.25" stroke-width="2"/>')


def piece(d, place, point, colour, scale, dx=0, dy=0, size=1.0):
    """A token of colour number `colour` on a square of the board, at the game's scale on a square
    (times `size`); (dx, dy) spread the tokens that share a square, as the game does."""
    x, y = place(point)
    sprite(d, f"c_{_ludo.COLOURS[colour][0]}.png", x + dx * scale, y + dy * scale, scale=0.7 * scale * size)


def glow(d, x, y, r, colour=S.GOLD):
    d.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{d.radial(colour, colour, 0.5, 0.5, 0.5, 0)}" opacity="0.8"/>')


def burst(d, x, y, r):
    """The flash of a capture."""
    d.add(f'<path d="{star_path(x, y, r, 0.5, 9, -80)}" fill="#fff3a0" stroke="{S.INK}" stroke-width="3" '
          f'stroke-linejoin="round"/><path d="{star_path(x, y, r * 0.55, 0.5, 9, -60)}" fill="#ffffff"/>')
