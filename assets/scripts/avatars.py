"""The built-in avatars 1 to 10, people and machines, and the kit that draws all twenty (the animals
and creatures, 11 to 20, are in lobby_beasts.py): each a bust on a tile of its own colour.

The game shows an avatar whole in the picker (at 0.64), inside a circle in the top bar and cropped to
its middle 78 % in the profile, so every face sits in the middle of its tile.
"""

import math

import asset_script
import _lobby as lb
import _style as st

S = 135
CX, CY = 67.5, 66           # the middle of the head
INK = lb.INK
SKIN = {"light": "#ffd9b8", "medium": "#e9b48a", "tan": "#c98e5e", "dark": "#8d5a3b"}


def tile(d, colour):
    bg = d.radial([st.shade(colour, 1.45), (colour, 0.6), st.shade(colour, 0.78)], 0.4, 0.3, 0.85)
    d.add(lb.rounded(1.5, 1.5, S - 3, S - 3, 24, fill=bg, stroke=INK, stroke_width=3))
    def at(a):
        return f"{CX + 120 * math.cos(math.radians(a)):.1f} {CY + 120 * math.sin(math.radians(a)):.1f}"
    rays = " ".join(f"M{CX} {CY} L{at(a)} L{at(a + 12)} Z" for a in range(0, 360, 30))
    clip = d.clip(lb.rounded(3, 3, S - 6, S - 6, 22))
    d.add(f'<path d="{rays}" fill="#ffffff" opacity="0.1" clip-path="{clip}"/>')


def outline(path, fill, width=3, extra=""):
    return f'<path d="{path}" fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" {extra}/>'


def circle(cx, cy, r, fill, width=3, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="{width}" {extra}/>'


def ellipse(cx, cy, rx, ry, fill, width=3, extra=""):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{INK}" stroke-width="{width}" '
            f'{extra}/>')


def shade_fill(d, colour):
    return d.radial([st.shade(colour, 1.2), (colour, 0.6), st.shade(colour, 0.82)], 0.35, 0.3, 0.85)


def bust(d, colour, collar=None):
    """Shoulders and chest, running off the tile's bottom edge."""
    d.add(outline(f"M14 {S + 4} C16 114 34 104 {CX} 104 C101 104 119 114 121 {S + 4} Z", shade_fill(d, colour)))
    if collar:
        d.add(outline(f"M50 104 L{CX} 122 L85 104 Z", collar, 2.5))


def head(d, skin, r=33, cy=CY, ears=True):
    fill = shade_fill(d, skin)
    if ears:
        d.add(circle(CX - r, cy + 2, 8, fill), circle(CX + r, cy + 2, 8, fill))
    d.add(circle(CX, cy, r, fill))


def eyes(d, y=CY + 2, gap=12, r=5, brows=None, lids=False):
    for sx in (-1, 1):
        x = CX + sx * gap
        d.add(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 1.15}" fill="{INK}"/>'
              f'<circle cx="{x - r * 0.35}" cy="{y - r * 0.45}" r="{r * 0.38}" fill="#ffffff"/>')
        if lids:
            d.add(f'<path d="M{x - r - 1} {y - 1} Q{x} {y - r * 2} {x + r + 1} {y - 1} Z" fill="#c9a27e"/>')
        if brows:
            d.add(f'<path d="M{x - 7} {y - 11 - sx * brows} L{x + 7} {y - 11 + sx * brows}" stroke="{INK}" '
                  f'stroke-width="3.5" stroke-linecap="round"/>')


def smile(d, y=CY + 16, w=12, open_mouth=False):
    if open_mouth:
        d.add(outline(f"M{CX - w} {y - 2} Q{CX} {y + 14} {CX + w} {y - 2} Z", "#b0303c", 2.5),
              f'<path d="M{CX - w * 0.5} {y + 5} Q{CX} {y + 1} {CX + w * 0.5} {y + 5}" fill="#ff8aa0"/>')
    else:
        d.add(f'<path d="M{CX - w} {y} Q{CX} {y + 10} {CX + w} {y}" fill="none" stroke="{INK}" stroke-width="3" '
              f'stroke-linecap="round"/>')


def cheeks(d, y=CY + 11, gap=21):
    for sx in (-1, 1):
        d.add(f'<ellipse cx="{CX + sx * gap}" cy="{y}" rx="6" ry="3.5" fill="#ff7a8a" opacity="0.45"/>')


def face(d, y=CY + 2, mouth_open=False, blush=True):
    eyes(d, y)
    smile(d, y + 14, open_mouth=mouth_open)
    if blush:
        cheeks(d, y + 9)


def draw(bg, body):
    def make():
        d = lb.Drawing(S, S)
        tile(d, bg)
        body(d)
        return d.svg()
    return make


# ---- people ------------------------------------------------------------------------------------------

def boy(d):
    bust(d, "#3b74e6", "#ffffff")
    head(d, SKIN["light"])
    d.add(outline("M34 62 L32 44 L42 48 L44 30 L54 40 L62 24 L70 38 L80 26 L86 42 L96 34 L98 50 L102 62 "
                  "C92 50 80 46 68 46 C56 46 44 50 34 62 Z", shade_fill(d, "#5a3418")))
    face(d)


def girl(d):
    hair = shade_fill(d, "#8a4a22")
    d.add(outline("M30 64 C26 30 50 26 67 26 C86 26 110 32 104 64 L110 112 C96 118 84 110 86 100 L48 100 "
                  "C50 110 38 118 24 112 Z", hair))
    bust(d, "#9a6cf0")
    head(d, SKIN["medium"], ears=False)
    d.add(outline("M36 60 C36 40 50 32 68 32 C86 32 100 42 99 60 C88 50 80 44 72 44 C62 50 48 56 36 60 Z", hair))
    d.add(outline("M88 34 L104 24 L106 42 Z", "#ff5a8a", 2.5), outline("M88 34 L76 20 L72 38 Z", "#ff5a8a", 2.5),
          circle(88, 34, 5, "#ff8aa8", 2.5))
    face(d)


def grandpa(d):
    bust(d, "#a8653a", "#f2e6d0")
    head(d, SKIN["light"])
    d.add(outline("M34 58 C28 50 32 40 40 44 C40 50 38 54 36 60 Z", "#f2f2f2", 2.5),
          outline("M101 58 C107 50 103 40 95 44 C95 50 97 54 99 60 Z", "#f2f2f2", 2.5))
    d.add(outline("M40 76 C42 104 56 112 67.5 112 C79 112 93 104 95 76 C86 84 78 80 67.5 84 C57 80 49 84 40 76 Z",
                  "#f4f4f4"))
    eyes(d, CY - 2, r=4.2)
    for sx in (-1, 1):
        d.add(circle(CX + sx * 13, CY - 2, 9.5, "#ffffff", 3, 'fill-opacity="0.25"'))
    d.add(f'<path d="M{CX - 4} {CY - 2} L{CX + 4} {CY - 2}" stroke="{INK}" stroke-width="3"/>',
          outline(f"M{CX - 16} {CY + 16} Q{CX} {CY + 8} {CX + 16} {CY + 16} Q{CX} {CY + 12} {CX - 16} {CY + 16} Z",
                  "#e8e8e8", 2.5))


def puffs(d):
    hair = shade_fill(d, "#2c1a12")
    d.add(circle(34, 36, 18, hair), circle(101, 36, 18, hair))
    bust(d, "#ff8a2d", "#ffd23a")
    head(d, SKIN["dark"])
    d.add(outline("M35 60 C34 38 50 30 67.5 30 C85 30 101 38 100 60 C90 48 78 44 67.5 44 C57 44 45 48 35 60 Z",
                  hair), circle(CX - 34, CY + 14, 4, "#ffd23a", 2), circle(CX + 34, CY + 14, 4, "#ffd23a", 2))
    face(d)


def pirate(d):
    bust(d, "#ffffff")
    shirt = d.clip(f'<path d="M14 {S + 4} C16 114 34 104 {CX} 104 C101 104 119 114 121 {S + 4} Z"/>')
    d.add(f'<g opacity="0.9" clip-path="{shirt}">' + "".join(
        f'<path d="M{16 + i * 4} {114 + i * 6} L{119 - i * 4} {114 + i * 6}" stroke="#e8453c" stroke-width="3"/>'
        for i in range(4)) + "</g>")
    head(d, SKIN["tan"])
    d.add(outline("M33 58 C32 36 50 28 67.5 28 C86 28 103 36 102 58 C90 52 78 50 67.5 50 C57 50 45 52 33 58 Z",
                  shade_fill(d, "#e8262f")),
          outline("M100 50 L116 58 L108 64 L114 74 L100 66 Z", "#c81e28", 2.5))
    for sx, sy in ((50, 38), (64, 34), (80, 38), (92, 44)):
        d.add(f'<circle cx="{sx}" cy="{sy}" r="2.5" fill="#ffffff"/>')
    eyes(d, CY + 2, brows=1)
    d.add(f'<path d="M{CX - 34} {CY - 12} L{CX + 30} {CY + 6}" stroke="{INK}" stroke-width="3"/>',
          ellipse(CX - 12, CY + 2, 9, 8, INK, 2), circle(CX + 33, CY + 14, 4, "#ffd23a", 2))
    smile(d, CY + 17, 10)


def ninja(d):
    bust(d, "#2a2f52")
    hood = shade_fill(d, "#2a2f52")
    d.add(circle(CX, CY, 35, hood))
    d.add(outline(f"M36 {CY - 8} C50 {CY - 14} 85 {CY - 14} 99 {CY - 8} L99 {CY + 12} C85 {CY + 6} 50 {CY + 6} "
                  f"36 {CY + 12} Z", SKIN["medium"], 2.5),
          outline("M36 44 L99 44 L99 52 L36 52 Z", "#e8262f", 2.5),
          outline("M99 46 L122 36 L118 46 L124 54 L99 52 Z", "#e8262f", 2.5))
    eyes(d, CY + 1, gap=13, r=4.5, brows=3)


def king(d):
    bust(d, "#c81e28")
    d.add(outline(f"M22 {S} C26 110 46 102 {CX} 108 C89 102 109 110 113 {S} L100 {S} C98 118 84 114 {CX} 118 "
                  f"C51 114 37 118 35 {S} Z", "#ffffff"))
    head(d, SKIN["light"])
    d.add(outline("M38 78 C40 106 56 110 67.5 110 C79 110 95 106 97 78 C88 86 78 84 67.5 86 C57 84 47 86 38 78 Z",
                  shade_fill(d, "#8a4a22")))
    gold = d.linear(["#fff3a8", "#ffd23a", "#d08a10"])
    d.add(outline("M40 46 L36 16 L52 30 L67.5 10 L83 30 L99 16 L95 46 Z", gold),
          circle(67.5, 10, 4, "#e8262f", 2), circle(36, 16, 3.5, "#1683e0", 2), circle(99, 16, 3.5, "#1683e0", 2))
    eyes(d, CY - 2)
    smile(d, CY + 13, 9)


def astronaut(d):
    for x, y in ((20, 24), (112, 30), (26, 100), (116, 96), (96, 14)):
        lb.sparkle(d, x, y, 4, "#ffffff")
    bust(d, "#e6ebf5")
    d.add(circle(44, 120, 7, "#e8453c", 2.5), circle(CX, CY, 42, shade_fill(d, "#f4f6fb")))
    visor = d.linear(["#3a6ee0", "#1b2a78"], 0, 0, 1, 1)
    d.add(ellipse(CX, CY + 2, 31, 27, visor, 3))
    clip = d.clip(f'<ellipse cx="{CX}" cy="{CY + 2}" rx="30" ry="26"/>')
    d.add(f'<g clip-path="{clip}" opacity="0.8">')
    head(d, SKIN["medium"], r=24, cy=CY + 8, ears=False)
    eyes(d, CY + 8, gap=9, r=3.5)
    d.add(f'</g><path d="M{CX - 22} {CY - 6} Q{CX - 12} {CY - 20} {CX + 6} {CY - 20}" fill="none" stroke="#ffffff" '
          f'stroke-width="5" stroke-linecap="round" opacity="0.8"/>')


def robot(d):
    bust(d, "#aab4c8")
    d.add(circle(CX, 104 + 14, 6, "#7ff3ff", 2.5))
    d.add(f'<path d="M{CX} 32 L{CX} 16" stroke="{INK}" stroke-width="4"/>', circle(CX, 14, 6, "#ff5a4f"))
    d.add(lb.rounded(34, 32, 67, 62, 18, fill=shade_fill(d, "#c9d1e2"), stroke=INK, stroke_width=3),
          lb.rounded(28, 52, 8, 22, 3, fill="#8e9aba", stroke=INK, stroke_width=2.5),
          lb.rounded(99, 52, 8, 22, 3, fill="#8e9aba", stroke=INK, stroke_width=2.5),
          lb.rounded(42, 48, 51, 22, 10, fill="#1b1f4b", stroke=INK, stroke_width=2.5))
    for sx in (-1, 1):
        d.add(f'<circle cx="{CX + sx * 12}" cy="59" r="6" fill="#7ff3ff"/>'
              f'<circle cx="{CX + sx * 12 - 2}" cy="57" r="2" fill="#ffffff"/>')
    for i in range(4):
        d.add(lb.rounded(48 + i * 10, 77, 6, 9, 2, fill="#ffffff", stroke=INK, stroke_width=2))


def alien(d):
    bust(d, "#7a3fe0", "#c9a2ff")
    skin = shade_fill(d, "#7ee05a")
    for sx in (-1, 1):
        d.add(f'<path d="M{CX + sx * 14} 38 L{CX + sx * 26} 14" stroke="{INK}" stroke-width="3.5"/>',
              circle(CX + sx * 26, 14, 6, "#ffd23a"))
    d.add(outline("M30 60 C30 34 46 30 67.5 30 C89 30 105 34 105 60 C105 86 86 102 67.5 102 C49 102 30 86 30 60 Z",
                  skin))
    for sx in (-1, 1):
        d.add(ellipse(CX + sx * 16, CY - 2, 12, 15, INK, 2, f'transform="rotate({sx * -20} {CX + sx * 16} {CY - 2})"'),
              f'<circle cx="{CX + sx * 16 - 4}" cy="{CY - 8}" r="4" fill="#ffffff"/>')
    smile(d, CY + 20, 8)


PEOPLE = {1: ("#4fb6f0", boy), 2: ("#ff9fc4", girl), 3: ("#7fd8b0", grandpa), 4: ("#ffd23a", puffs),
          5: ("#2bb5a8", pirate), 6: ("#e8453c", ninja), 7: ("#9a6cf0", king), 8: ("#2a3f9a", astronaut),
          9: ("#ff9a3d", robot), 10: ("#2f2a5a", alien)}


def outputs(table):
    return {f"sheets/ImgData-5/S1_avtar_{n}.png.svg": draw(bg, body) for n, (bg, body) in table.items()}


if __name__ == "__main__":
    asset_script.main(outputs(PEOPLE))
