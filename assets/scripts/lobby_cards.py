"""The four play cards of the lobbies' carousel: an illustration made of the game's board, tokens and
dice above a light title band, framed in the colour of that way of playing. The game writes the title
(dark, with a light shadow) about 75 units above the bottom edge.

Both lobbies show the same cards, so every illustration stands on the board that is half Ludo and half
Snakes & Ladders (see _cards.py); what stands on it tells the way of playing.
"""

import math

import asset_script
import _cards as hc
import _lobby as lb
import _style as st

W, H = 448, 415
BAND_CENTRE = H - 75         # where the game centres the title
WINDOW = (16, 16, W - 32, 272)  # the illustration's window
BANDS = {"computer": "#fff0cf", "local": "#e4f6ff", "online": "#ffe3dc", "friends": "#e6fad8"}


def card(mode, scene):
    colour = st.MODE_COLOURS[mode]
    d = lb.Drawing(W, H)
    d.panel(2, 2, W - 4, H - 4, colour, radius=34, lip=10, outline_width=4)
    x, y, w, h = WINDOW
    window = lb.rounded(x, y, w, h, 24)
    clip = d.clip(window)
    sky = d.radial([st.shade(colour, 1.55), (st.shade(colour, 1.1), 0.55), st.shade(colour, 0.75)], 0.4, 0.3, 0.9)
    d.add(f'<g clip-path="{clip}">', lb.rounded(x, y, w, h, 24, fill=sky))
    rays(d, x + w * 0.5, y + h * 0.42, colour)
    scene(d, colour)
    d.add("</g>", lb.rounded(x, y, w, h, 24, fill="none", stroke=lb.INK, stroke_width=3.5),
          lb.rounded(x + 3, y + 3, w - 6, h - 6, 21, fill="none", stroke="#ffffff", stroke_opacity=0.35,
                     stroke_width=2))
    band(d, BANDS[mode], colour)
    return d.svg()


def rays(d, cx, cy, colour):
    """A soft sunburst behind the scene, brighter towards the top left."""
    paths = []
    for i in range(16):
        a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 10)
        paths.append(f"M{cx} {cy} L{cx + 400 * math.cos(a0):.1f} {cy + 400 * math.sin(a0):.1f} "
                     f"L{cx + 400 * math.cos(a1):.1f} {cy + 400 * math.sin(a1):.1f} Z")
    d.add(f'<path d="{" ".join(paths)}" fill="#ffffff" opacity="0.12"/>')


def band(d, light, colour):
    """The title band: a light, slightly raised strip with a highlight, across the card's lower part."""
    top, bottom = BAND_CENTRE - 42, BAND_CENTRE + 42
    fill = d.linear(["#ffffff", (light, 0.45), st.shade(light, 0.93)])
    d.add(f'<g filter="{d.shadow(2, 2, 0.3)}">',
          lb.rounded(18, top, W - 36, bottom - top, 22, fill=fill, stroke=lb.INK, stroke_width=3), "</g>",
          lb.rounded(30, top + 5, W - 60, 16, 8, fill="#ffffff", opacity=0.7),
          lb.rounded(22, bottom - 12, W - 44, 8, 4, fill=st.shade(colour, 0.9), opacity=0.25))
    for sx in (38, W - 38):
        d.add(f'<circle cx="{sx}" cy="{BAND_CENTRE}" r="6" fill="{st.shade(colour, 0.95)}" stroke="{lb.INK}" '
              f'stroke-width="2"/>')


def vs_computer(d, colour):
    """A player's pawn against the computer's robot pawn, which is climbing the ladder; a bolt between them."""
    at = hc.hybrid_board(d, 224, 202, 250, turn=-14, squash=0.5)
    lb.pawn(d, *at(3, 11), 92, "red", tilt=-6)
    lb.pawn(d, *hc.climber(at, 0.55), 84, "steel", tilt=6, face=lb.robot_face())
    bolt = "M236 40 L206 104 L228 104 L212 160 L258 88 L234 88 L252 40 Z"
    d.add(f'<path d="{bolt}" fill="#fff06a" stroke="{lb.INK}" stroke-width="4" stroke-linejoin="round" '
          f'transform="translate(-30 -6) scale(0.95)"/>')
    lb.die(d, 62, 236, 50, 6, 2, 3, angle=-14)
    lb.die(d, 388, 250, 38, 3, 1, 5, angle=12)
    for sx, sy, s in ((110, 60, 11), (330, 62, 8), (300, 36, 6), (60, 120, 7)):
        lb.sparkle(d, sx, sy, s)


def local_multiplayer(d, colour):
    """Two players at the near corners of one tablet, on either half of the board, taking turns."""
    at = hc.hybrid_board(d, 226, 172, 228, turn=-10, squash=0.5, bezel=18)
    lb.die(d, *at(7.2, 7.6), 36, 4, 6, 2, angle=-8)
    left, right = at(-0.6, 15.4), at(15.6, 15.2)
    arrow = (f"M{left[0] + 22:.1f} {left[1] - 118:.1f} Q{(left[0] + right[0]) / 2:.1f} 8 "
             f"{right[0] - 22:.1f} {right[1] - 118:.1f}")
    turns(d, arrow)
    lb.pawn(d, *left, 104, "red", tilt=-6)
    lb.pawn(d, *right, 104, "blue", tilt=6)
    for sx, sy, s in ((70, 56, 9), (380, 62, 10), (250, 44, 6)):
        lb.sparkle(d, sx, sy, s)


def turns(d, path):
    """A dashed arc with a head at each end: the turn passes back and forth on one device."""
    d.add(f'<path d="{path}" fill="none" stroke="{lb.INK}" stroke-width="9" stroke-dasharray="14 10" '
          f'stroke-linecap="round" opacity="0.35"/>'
          f'<path d="{path}" fill="none" stroke="#ffffff" stroke-width="5" stroke-dasharray="14 10" '
          f'stroke-linecap="round" marker-start="url(#turn-head)" marker-end="url(#turn-head)"/>')
    d.define(f'<marker id="turn-head" viewBox="0 0 10 10" refX="5" refY="5" markerWidth="4" markerHeight="4" '
             f'orient="auto-start-reverse"><path d="M0 0 L10 5 L0 10 Z" fill="#ffffff" stroke="{lb.INK}" '
             f'stroke-width="1.2" stroke-linejoin="round"/></marker>')


def globe(d, cx, cy, r):
    """The world, lit from the top left, with a few green lands on a blue sea."""
    ocean = d.radial(["#bfe9ff", ("#3fa4f0", 0.5), "#0d4fa8"], 0.35, 0.3, 0.85)
    land = d.radial(["#b6f58f", "#3fbf4a"], 0.3, 0.3, 0.9)
    clip = d.clip('<circle cx="224" cy="160" r="92"/>')
    d.add(f'<g transform="translate({cx} {cy}) scale({r / 92:.4f}) translate(-224 -160)">'
          f'<circle cx="224" cy="160" r="92" fill="{ocean}"/><g clip-path="{clip}" fill="{land}" '
          f'stroke="{lb.INK}" stroke-width="3" stroke-linejoin="round">'
          f'<path d="M150 110 C170 80 210 84 226 100 C240 116 218 130 222 150 C226 172 196 176 186 160 '
          f'C176 146 150 150 146 132 Z"/><path d="M246 80 C268 70 300 84 306 104 C312 126 290 130 280 118 '
          f'C268 104 244 100 246 80 Z"/><path d="M250 176 C270 160 300 170 300 196 C300 226 272 240 258 226 '
          f'C246 214 238 190 250 176 Z"/><path d="M140 190 C150 184 168 190 170 204 C172 218 156 226 146 218 Z"/>'
          f'</g><g fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2">'
          f'<ellipse cx="224" cy="160" rx="92" ry="32"/><ellipse cx="224" cy="160" rx="37" ry="92"/>'
          f'<path d="M132 160 L316 160"/></g>'
          f'<circle cx="224" cy="160" r="92" fill="none" stroke="{lb.INK}" stroke-width="4"/>'
          f'<ellipse cx="188" cy="108" rx="30" ry="14" fill="#ffffff" opacity="0.45" '
          f'transform="rotate(-30 188 108)"/></g>')


def signal(d, x, y):
    """Three arcs over a dot: the players are connected."""
    for rr in (17, 30, 43):  # concentric about the dot
        arc = f"M{x - rr * 0.7:.1f} {y - rr * 0.7:.1f} A{rr} {rr} 0 0 1 {x + rr * 0.7:.1f} {y - rr * 0.7:.1f}"
        d.add(f'<path d="{arc}" fill="none" stroke="{lb.INK}" stroke-width="9" stroke-linecap="round"/>'
              f'<path d="{arc}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')
    d.add(f'<circle cx="{x}" cy="{y}" r="7" fill="#ffffff" stroke="{lb.INK}" stroke-width="3"/>')


def online_multiplayer(d, colour):
    """Four players on the board's corners, each linked to a pin of their own on the world behind it."""
    cx, cy, r = 224, 98, 74
    globe(d, cx, cy, r)
    at = hc.hybrid_board(d, 224, 226, 262, turn=-12, squash=0.42)
    # seat: board place, colour, tilt, height, and the pin's place on the globe (in the globe's 92-unit frame)
    seats = [((1.4, 1.4), "green", -6, 64, (156, 204)), ((13.9, 0.7), "yellow", 6, 62, (288, 114)),
             ((1.2, 13.2), "red", -6, 80, (188, 124)), ((14.4, 13.6), "blue", 6, 80, (272, 204))]
    pins = []
    for place, name, tilt, size, (gx, gy) in seats:
        x, y = at(*place)
        px, py = cx + (gx - 224) * r / 92, cy + (gy - 160) * r / 92
        pins.append((px, py, name))
        head = (x, y - size * 0.9)
        bend = (head[0] * 0.35 + px * 0.65 + (-34 if px < cx else 34), min(head[1], py) - 26)
        d.add(f'<path d="M{head[0]:.1f} {head[1]:.1f} Q{bend[0]:.1f} {bend[1]:.1f} {px:.1f} {py - 14:.1f}" '
              f'fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="2 10" stroke-linecap="round" '
              f'opacity="0.9"/>')
        lb.pawn(d, x, y, size, name, tilt=tilt)
    for px, py, name in pins:
        pin(d, px, py, name)
    signal(d, 376, 92)
    lb.die(d, 70, 70, 38, 5, 3, 1, angle=-16)


def pin(d, x, y, colour):
    """A map pin in a player's colour whose point is at (x, y)."""
    light, base, deep = lb.PIECE[colour]
    fill = d.radial([light, (base, 0.6), deep], 0.35, 0.3, 0.8)
    d.add(f'<path d="M{x} {y} C{x - 4} {y - 8} {x - 11} {y - 12} {x - 11} {y - 20} A11 11 0 1 1 {x + 11} {y - 20} '
          f'C{x + 11} {y - 12} {x + 4} {y - 8} {x} {y} Z" fill="{fill}" stroke="{lb.INK}" stroke-width="2.5" '
          f'stroke-linejoin="round"/><circle cx="{x}" cy="{y - 20}" r="4.2" fill="#ffffff" stroke="{lb.INK}" '
          f'stroke-width="1.5"/>')


def play_with_friends(d, colour):
    """Two friends side by side on either half of the board, a heart over them, an invitation flying in."""
    at = hc.hybrid_board(d, 226, 222, 270, turn=-8, squash=0.44)
    green, yellow = at(6.4, 10.8), hc.climber(at, 0.3)
    lb.pawn(d, *green, 108, "green", tilt=-9)
    lb.pawn(d, *yellow, 108, "yellow", tilt=9)
    heart = "M224 92 C196 70 162 80 164 110 C166 138 204 156 224 176 C244 156 282 138 284 110 C286 80 252 70 224 92 Z"
    fill = d.radial(["#ffb0c0", ("#ff4d6d", 0.55), "#c0143c"], 0.35, 0.3, 0.8)
    hx, hy = (green[0] + yellow[0]) / 2, min(green[1], yellow[1]) - 146
    d.add(f'<g transform="translate({hx:.1f} {hy:.1f}) scale(0.56) translate(-224 -124)">'
          f'<path d="{heart}" fill="{fill}" stroke="{lb.INK}" stroke-width="6" stroke-linejoin="round"/>'
          f'<ellipse cx="194" cy="100" rx="14" ry="9" fill="#ffffff" opacity="0.7" transform="rotate(-30 194 100)"/>'
          f'</g>')
    lb.die(d, 384, 252, 40, 6, 3, 2, angle=10)
    # An invitation flies in from the top left: an envelope with a star seal, and its trail.
    d.add(f'<path d="M150 110 Q196 150 {green[0] - 30:.1f} {green[1] - 96:.1f}" fill="none" stroke="#ffffff" '
          f'stroke-width="4" stroke-dasharray="2 10" stroke-linecap="round" opacity="0.9"/>'
          f'<g transform="translate(100 86) rotate(-12)" stroke="{lb.INK}" stroke-width="3.5" '
          f'stroke-linejoin="round" filter="{d.shadow(2, 3, 0.3)}"><rect x="-40" y="-26" width="80" height="54" '
          f'rx="6" fill="#ffffff"/><path d="M-40 -24 L0 6 L40 -24" fill="none"/>'
          f'<path d="M-40 28 L-10 2 M40 28 L10 2" fill="none"/>'
          f'<path d="{lb.star_path(0, 4, 13, 6)}" fill="#ffd23a" stroke-width="2.5"/></g>')
    for sx, sy, s in ((196, 40, 7), (352, 56, 11), (300, 34, 6), (40, 170, 7)):
        lb.sparkle(d, sx, sy, s)
    for i, (cx, cy, c) in enumerate(((100, 150, "#ff7a59"), (330, 120, "#4fb6f0"), (236, 44, "#ffd23a"),
                                     (392, 150, "#c98bff"))):
        d.add(f'<rect x="{cx}" y="{cy}" width="10" height="16" rx="3" fill="{c}" stroke="{lb.INK}" '
              f'stroke-width="2" transform="rotate({25 + 40 * i} {cx} {cy})"/>')


CARDS = {"vscomputer": ("computer", vs_computer), "localmultiplayer": ("local", local_multiplayer),
         "onlinemultiplyer": ("online", online_multiplayer), "playwithfreind": ("friends", play_with_friends)}

if __name__ == "__main__":
    asset_script.main({f"files/{name}.png.svg": (lambda m=m, s=s: card(m, s)) for name, (m, s) in CARDS.items()},
                      inputs=["assets/scripts/snakes_board.py"])
