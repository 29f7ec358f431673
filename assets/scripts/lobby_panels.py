"""The lobbies' large panels: the set-up panels of the four ways of playing, the profile, the
leaderboard, the shop and the avatar picker.

A panel is a chunky frame in its colour around a dark body (the game writes white and yellow text on
it) and a light title band near the bottom edge, where the game writes the dark title. Recessed wells
group the controls that the game places on a panel; they are given in the game's coordinates (x from
the left, y up from the bottom edge) so that they follow the places of the controls.
"""

import asset_script
import _lobby as lb
import _style as st

BODY_TOP, BODY_BOTTOM = "#2f3c78", "#1c2452"


def panel(w, h, colour, title_y, band_h=84, wells=(), band_light=None, extra=None):
    d = lb.Drawing(w, h)
    d.panel(2, 2, w - 4, h - 4, colour, radius=38, lip=12, outline_width=4)
    inner = (16, 16, w - 32, h - 44)
    body = d.linear([lb.mix(BODY_TOP, colour, 0.14), lb.mix(BODY_BOTTOM, colour, 0.08)])
    d.add(lb.rounded(*inner, 28, fill=body, stroke=lb.INK, stroke_width=3))
    clip = d.clip(lb.rounded(*inner, 28))
    d.add(f'<g clip-path="{clip}">')
    pattern(d, w, h)
    d.add(lb.rounded(inner[0], inner[1], inner[2], 26, 12, fill="#000000", opacity=0.25,
                     filter=d.blur(5)), "</g>")
    for x, y, ww, hh in wells:
        well(d, x, h - y - hh, ww, hh)
    if extra:
        extra(d)
    band(d, w, h - title_y, band_h, band_light or st.shade(colour, 1.7), colour)
    for sx, sy in ((30, 30), (w - 30, 30)):
        stud(d, sx, sy, colour)
    return d.svg()


def pattern(d, w, h):
    """A faint tiling of board squares, pips and token rings on the body."""
    marks = []
    for j in range(0, h // 90 + 1):
        for i in range(0, w // 90 + 1):
            x, y = i * 90 + (45 if j % 2 else 0) + 10, j * 90 + 20
            kind = (i + j * 3) % 3
            if kind == 0:
                marks.append(lb.rounded(x, y, 30, 30, 6, fill="none", stroke="#ffffff", stroke_width=2.5))
            elif kind == 1:
                marks.append(f'<circle cx="{x + 15}" cy="{y + 15}" r="13" fill="none" stroke="#ffffff" '
                             f'stroke-width="2.5"/><circle cx="{x + 15}" cy="{y + 15}" r="5" fill="#ffffff"/>')
            else:
                marks.append("".join(f'<circle cx="{x + u}" cy="{y + v}" r="3.5" fill="#ffffff"/>'
                                     for u, v in ((6, 6), (24, 6), (15, 15), (6, 24), (24, 24))))
    d.add(f'<g opacity="0.06" transform="rotate(-12 {w / 2} {h / 2})">{"".join(marks)}</g>')


def well(d, x, y, w, h):
    """A recessed tray: dark, shaded at its top edge, lit along its bottom edge."""
    shade = d.linear(["rgba(0,0,0,0.45)", ("rgba(0,0,0,0.2)", 0.25), ("rgba(0,0,0,0.18)", 1)])
    d.add(lb.rounded(x, y, w, h, 20, fill=shade, stroke="#0d1236", stroke_width=2.5),
          f'<path d="M{x + 18} {y + h - 1.5} L{x + w - 18} {y + h - 1.5}" stroke="#ffffff" stroke-opacity="0.22" '
          f'stroke-width="2.5" stroke-linecap="round"/>')


def band(d, w, centre, height, light, colour):
    top = centre - height / 2
    fill = d.linear(["#ffffff", (light, 0.45), st.shade(light, 0.92)])
    d.add(f'<g filter="{d.shadow(2, 2, 0.35)}">',
          lb.rounded(20, top, w - 40, height, 24, fill=fill, stroke=lb.INK, stroke_width=3.5), "</g>",
          lb.rounded(34, top + 5, w - 68, height * 0.2, height * 0.1, fill="#ffffff", opacity=0.75),
          lb.rounded(26, top + height - 12, w - 52, 7, 3.5, fill=st.shade(colour, 0.8), opacity=0.22))
    for sx in (42, w - 42):
        d.add(f'<circle cx="{sx}" cy="{centre}" r="7" fill="{colour}" stroke="{lb.INK}" stroke-width="2.5"/>'
              f'<circle cx="{sx - 2}" cy="{centre - 2}" r="2.5" fill="#ffffff" opacity="0.8"/>')


def stud(d, x, y, colour):
    d.add(f'<circle cx="{x}" cy="{y}" r="7" fill="{st.shade(colour, 1.2)}" stroke="{lb.INK}" stroke-width="2.5"/>'
          f'<circle cx="{x - 2}" cy="{y - 2}" r="2.5" fill="#ffffff" opacity="0.85"/>')


def avatar_sockets(d):
    """The avatar picker's twenty places, five across and four down, 86 apart."""
    w, h = 460, 400
    for dy in (115, 29.2, -56.6, -142.4):
        for dx in (-170, -84, 1.3, 87.3, 172.4):
            cx, cy = w / 2 + dx, h / 2 - dy
            d.add(lb.rounded(cx - 41, cy - 41, 82, 82, 16, fill="#000000", opacity=0.3, stroke="#0d1236",
                             stroke_width=2),
                  lb.rounded(cx - 37, cy - 37, 74, 74, 13, fill="none", stroke="#ffffff", stroke_opacity=0.12,
                             stroke_width=2))


def avatar_board():
    """The picker's own frame: violet, dark inside, with a socket for each avatar (no title band)."""
    w, h = 460, 400
    d = lb.Drawing(w, h)
    colour = st.MODE_COLOURS["profile"]
    d.panel(2, 2, w - 4, h - 4, colour, radius=30, lip=10, outline_width=4)
    d.add(lb.rounded(12, 10, w - 24, h - 30, 22, fill=d.linear([BODY_TOP, BODY_BOTTOM]), stroke=lb.INK,
                     stroke_width=3))
    avatar_sockets(d)
    return d.svg()


def colour_tray():
    """The local colour picker: a dark tray with six round sockets, 70 apart, for the token choices."""
    w, h = 470, 100
    d = lb.Drawing(w, h)
    d.panel(2, 2, w - 4, h - 4, st.GOLD, radius=40, lip=8, outline_width=3.5)
    d.add(lb.rounded(12, 10, w - 24, h - 28, 32, fill=d.linear([BODY_TOP, BODY_BOTTOM]), stroke=lb.INK,
                     stroke_width=3))
    for k in range(6):
        cx = w / 2 - 165 + 70 * k
        d.add(f'<circle cx="{cx}" cy="{h / 2 - 4}" r="30" fill="#000000" opacity="0.35" stroke="#0d1236" '
              f'stroke-width="2"/>')
    return d.svg()


def shop_shelves(d):
    """Six shelves, one for each coin pack, with a heap of coins that grows down the list."""
    w, h = 560, 830
    for i, dy in enumerate((359, 262, 165, 63, -39, -136)):
        cy = h / 2 - dy
        well(d, 26, cy - 44, w - 52, 88)
        heap(d, 100, cy + 28, i)


def heap(d, cx, base, size):
    """A coin heap for pack `size` (0 smallest .. 5 largest), standing on `base`."""
    stacks = [[(0, 2)], [(-14, 2), (14, 3)], [(-20, 3), (4, 4), (26, 2)], [(-26, 3), (-2, 5), (22, 4)],
              [(-30, 4), (-8, 6), (16, 5), (36, 3)], [(-34, 5), (-12, 7), (12, 8), (34, 6)]][size]
    for dx, n in stacks:
        lb.coin_stack(d, cx + dx * 1.2, base, 16, n)
    if size >= 3:
        lb.coin(d, cx + 4, base - 16 * 0.32 * 5 - 18, 18, tilt=0.3)
    if size == 5:
        lb.sparkle(d, cx + 40, base - 70, 8)
        lb.sparkle(d, cx - 40, base - 58, 6)


M = st.MODE_COLOURS
LEADER_GOLD = "#f2b62c"
SHOP_PINK = "#d15bd6"
PANELS = {
    "Comp_bg": lambda: panel(507, 780, M["computer"], 91,
                             wells=[(20, 552, 467, 202), (22, 386, 463, 100), (14, 212, 479, 142)]),
    "Comp_bg_small": lambda: panel(507, 540, M["computer"], 77, band_h=78,
                                   wells=[(64, 330, 379, 100), (14, 124, 479, 142)]),
    "Local_multi_bg": lambda: panel(520, 880, M["local"], 93, band_h=70,
                                    wells=[(20, 690, 480, 192), (18, 226, 484, 414)]),
    # The four name rows stand 286 to 574 above the bottom edge, 58 high each.
    "Local_multi_bg_small": lambda: panel(520, 720, M["local"], 92, band_h=74, wells=[(18, 244, 484, 372)]),
    "Online_Multi_bg": lambda: panel(520, 800, M["online"], 80, band_h=80),
    "pwfBg": lambda: panel(520, 800, M["friends"], 77, band_h=80),
    "profileBG": lambda: panel(520, 720, M["profile"], 77, band_h=80),
    "leaderboard_bg": lambda: panel(605, 850, LEADER_GOLD, 95, band_h=92, band_light="#fff1c4",
                                    wells=[(42, 752, 440, 50), (42, 186, 521, 566)]),
    "shopBg": lambda: panel(560, 830, SHOP_PINK, 79, band_h=80, extra=shop_shelves),
}

if __name__ == "__main__":
    outputs = {f"files/{name}.png.svg": make for name, make in PANELS.items()}
    outputs["files/p_avatar_opt_bg.png.svg"] = avatar_board
    outputs["sheets/ImgData-1/new_p_avatar_opt_bg.png.svg"] = colour_tray
    asset_script.main(outputs)
