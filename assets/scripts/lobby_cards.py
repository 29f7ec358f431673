"""The four play cards of the lobbies' carousel: an illustration made of the game's board, tokens and
dice above a light title band, framed in the colour of that way of playing. The game writes the title
(dark, with a light shadow) about 75 units above the bottom edge.
"""

import math

import asset_script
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
    at = lb.tilted_board(d, 224, 206, 230, turn=-14, squash=0.5)
    lb.pawn(d, *at(3, 11), 92, "red", tilt=-6)
    lb.pawn(d, *at(12, 4), 92, "steel", tilt=6, face=lb.robot_face())
    bolt = "M236 40 L206 104 L228 104 L212 160 L258 88 L234 88 L252 40 Z"
    d.add(f'<path d="{bolt}" fill="#fff06a" stroke="{lb.INK}" stroke-width="4" stroke-linejoin="round" '
          f'transform="translate(-14 -4)"/>')
    lb.die(d, 74, 222, 52, 6, 2, 3, angle=-14)
    lb.die(d, 376, 240, 40, 3, 1, 5, angle=12)
    for sx, sy, s in ((110, 60, 11), (330, 70, 8), (300, 40, 6), (60, 120, 7)):
        lb.sparkle(d, sx, sy, s)


def local_multiplayer(d, colour):
    at = lb.tilted_board(d, 228, 184, 236, turn=-10, squash=0.5, bezel=18)
    for (col, row), name, tilt in (((1.8, 1.6), "green", -4), ((14.2, 0.8), "yellow", 5),
                                   ((15.2, 14.2), "blue", 6), ((-0.2, 14.6), "red", -6)):
        lb.pawn(d, *at(col, row), 78 if row < 8 else 92, name, tilt=tilt)
    lb.die(d, 206, 156, 42, 4, 6, 2, angle=-8)
    for sx, sy, s in ((70, 56, 9), (380, 62, 10), (250, 44, 6)):
        lb.sparkle(d, sx, sy, s)


def online_multiplayer(d, colour):
    cx, cy, r = 224, 160, 92
    ocean = d.radial(["#bfe9ff", ("#3fa4f0", 0.5), "#0d4fa8"], 0.35, 0.3, 0.85)
    land = d.radial(["#b6f58f", "#3fbf4a"], 0.3, 0.3, 0.9)
    clip = d.clip(f'<circle cx="{cx}" cy="{cy}" r="{r}"/>')
    d.add(f'<ellipse cx="{cx + 8}" cy="{cy + r + 22}" rx="{r * 1.1}" ry="18" fill="#3a0d10" opacity="0.25"/>'
          f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{ocean}"/><g clip-path="{clip}" fill="{land}" '
          f'stroke="{lb.INK}" stroke-width="3" stroke-linejoin="round">'
          f'<path d="M150 110 C170 80 210 84 226 100 C240 116 218 130 222 150 C226 172 196 176 186 160 '
          f'C176 146 150 150 146 132 Z"/><path d="M246 80 C268 70 300 84 306 104 C312 126 290 130 280 118 '
          f'C268 104 244 100 246 80 Z"/><path d="M250 176 C270 160 300 170 300 196 C300 226 272 240 258 226 '
          f'C246 214 238 190 250 176 Z"/><path d="M140 190 C150 184 168 190 170 204 C172 218 156 226 146 218 Z"/>'
          f'</g><g fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2">'
          f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.35}"/><ellipse cx="{cx}" cy="{cy}" rx="{r * 0.4}" '
          f'ry="{r}"/><path d="M{cx - r} {cy} L{cx + r} {cy}"/></g>'
          f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{lb.INK}" stroke-width="4"/>'
          f'<ellipse cx="{cx - 36}" cy="{cy - 52}" rx="30" ry="14" fill="#ffffff" opacity="0.45" '
          f'transform="rotate(-30 {cx - 36} {cy - 52})"/>')
    seats = [(86, 206, "yellow", -8, 74), (362, 206, "green", 8, 74), (150, 262, "blue", -4, 84),
             (298, 262, "red", 4, 84)]
    for x, y, *_ in seats:  # the links between the players run over the globe
        d.add(f'<path d="M{x} {y - 60} Q{cx} {cy - 150} 330 70" fill="none" stroke="#ffffff" '
              f'stroke-width="4" stroke-dasharray="2 10" stroke-linecap="round" opacity="0.85"/>')
    for x, y, name, tilt, size in seats:
        lb.pawn(d, x, y, size, name, tilt=tilt)
    for i, rr in enumerate((14, 26, 38)):
        d.add(f'<path d="M{330 - rr * 0.7:.1f} {44 + rr * 0.7:.1f} A{rr} {rr} 0 0 1 {330 + rr * 0.7:.1f} '
              f'{44 + rr * 0.7:.1f}" fill="none" stroke="{lb.INK}" stroke-width="9" stroke-linecap="round"/>'
              f'<path d="M{330 - rr * 0.7:.1f} {44 + rr * 0.7:.1f} A{rr} {rr} 0 0 1 {330 + rr * 0.7:.1f} '
              f'{44 + rr * 0.7:.1f}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')
    d.add(f'<circle cx="330" cy="66" r="7" fill="#ffffff" stroke="{lb.INK}" stroke-width="3"/>')
    lb.die(d, 76, 70, 38, 5, 3, 1, angle=-16)


def play_with_friends(d, colour):
    at = lb.tilted_board(d, 224, 226, 250, turn=-8, squash=0.42)
    lb.pawn(d, *at(5.5, 9), 112, "green", tilt=-9)
    lb.pawn(d, *at(10, 8), 112, "yellow", tilt=9)
    heart = "M224 92 C196 70 162 80 164 110 C166 138 204 156 224 176 C244 156 282 138 284 110 C286 80 252 70 224 92 Z"
    fill = d.radial(["#ffb0c0", ("#ff4d6d", 0.55), "#c0143c"], 0.35, 0.3, 0.8)
    d.add(f'<g transform="translate(224 124) scale(0.62) translate(-224 -124)">'
          f'<path d="{heart}" fill="{fill}" stroke="{lb.INK}" stroke-width="6" stroke-linejoin="round"/>'
          f'<ellipse cx="194" cy="100" rx="14" ry="9" fill="#ffffff" opacity="0.7" transform="rotate(-30 194 100)"/>'
          f'</g>')
    lb.die(d, 80, 238, 44, 6, 3, 2, angle=-10)
    # An invitation: an envelope with a card peeking out, on the right.
    d.add(f'<g transform="translate(350 214) rotate(10)" stroke="{lb.INK}" stroke-width="3.5" '
          f'stroke-linejoin="round"><rect x="-40" y="-26" width="80" height="54" rx="6" fill="#ffffff"/>'
          f'<path d="M-40 -24 L0 6 L40 -24" fill="none"/><path d="M-40 28 L-10 2 M40 28 L10 2" fill="none"/>'
          f'<path d="{lb.star_path(0, -40, 15, 7)}" fill="#ffd23a"/></g>')
    for sx, sy, s in ((96, 60, 9), (352, 56, 11), (300, 34, 6), (150, 36, 6)):
        lb.sparkle(d, sx, sy, s)
    for i, (cx, cy, c) in enumerate(((120, 120, "#ff7a59"), (330, 120, "#4fb6f0"), (60, 150, "#ffd23a"),
                                     (392, 150, "#c98bff"))):
        d.add(f'<rect x="{cx}" y="{cy}" width="10" height="16" rx="3" fill="{c}" stroke="{lb.INK}" '
              f'stroke-width="2" transform="rotate({25 + 40 * i} {cx} {cy})"/>')


CARDS = {"vscomputer": ("computer", vs_computer), "localmultiplayer": ("local", local_multiplayer),
         "onlinemultiplyer": ("online", online_multiplayer), "playwithfreind": ("friends", play_with_friends)}

if __name__ == "__main__":
    asset_script.main({f"files/{name}.png.svg": (lambda m=m, s=s: card(m, s)) for name, (m, s) in CARDS.items()})
