"""The built-in avatars 11 to 20: animals and creatures, drawn with the avatar kit of avatars.py."""

import math

import asset_script
from avatars import CX, CY, INK, S, bust, cheeks, circle, ellipse, eyes, outline, outputs, shade_fill, smile


def muzzle(d, colour, y=CY + 12, rx=16, ry=12):
    d.add(ellipse(CX, y, rx, ry, colour, 2.5))


def nose(d, y, colour=INK, w=6):
    d.add(outline(f"M{CX - w} {y} Q{CX} {y - 3} {CX + w} {y} Q{CX} {y + w} {CX - w} {y} Z", colour, 2))


def whiskers(d, y):
    for sx in (-1, 1):
        for dy in (-3, 3):
            d.add(f'<path d="M{CX + sx * 14} {y + dy / 2} L{CX + sx * 34} {y + dy * 2}" stroke="{INK}" '
                  f'stroke-width="2" stroke-linecap="round"/>')


def cat(d):
    bust(d, "#4fb6f0")
    fur = shade_fill(d, "#ff9a3d")
    d.add(outline("M38 52 L34 20 L60 38 Z", fur), outline("M97 52 L101 20 L75 38 Z", fur),
          outline("M40 44 L38 28 L52 38 Z", "#ffb0c0", 2), outline("M95 44 L97 28 L83 38 Z", "#ffb0c0", 2),
          circle(CX, CY, 34, fur))
    for i, x in enumerate((58, 67.5, 77)):
        d.add(f'<path d="M{x} 33 L{x} {42 - 3 * (i % 2)}" stroke="#c8641a" stroke-width="4" stroke-linecap="round"/>')
    muzzle(d, "#fff3e6", CY + 13, 14, 10)
    eyes(d, CY)
    nose(d, CY + 8, "#ff7a9a")
    whiskers(d, CY + 12)
    smile(d, CY + 14, 6)


def dog(d):
    bust(d, "#e8453c", "#ffd23a")
    fur = shade_fill(d, "#e0b07a")
    ear = shade_fill(d, "#8a4a22")
    d.add(outline("M40 40 C24 40 20 70 28 84 C36 88 42 74 44 58 Z", ear),
          outline("M95 40 C111 40 115 70 107 84 C99 88 93 74 91 58 Z", ear), circle(CX, CY, 32, fur),
          ellipse(CX + 14, CY - 10, 10, 8, "#c88a50", 0))
    muzzle(d, "#f6e2c4", CY + 14, 16, 12)
    eyes(d, CY - 2)
    nose(d, CY + 8, INK, 7)
    d.add(outline(f"M{CX - 5} {CY + 20} Q{CX} {CY + 36} {CX + 5} {CY + 20} Z", "#ff7a8a", 2))
    smile(d, CY + 16, 9)


def fox(d):
    bust(d, "#2fb061")
    fur = shade_fill(d, "#ff7a2d")
    d.add(outline("M36 54 L32 16 L62 38 Z", fur), outline("M99 54 L103 16 L73 38 Z", fur),
          outline("M34 26 L32 16 L42 22 Z", INK, 2), outline("M101 26 L103 16 L93 22 Z", INK, 2),
          outline(f"M30 {CY - 4} C34 40 50 34 {CX} 34 C85 34 101 40 105 {CY - 4} C104 82 84 100 {CX} 102 "
                  f"C51 100 31 82 30 {CY - 4} Z", fur),
          outline(f"M34 {CY + 2} C44 {CY + 4} 56 {CY + 10} {CX} {CY + 24} C79 {CY + 10} 91 {CY + 4} 101 {CY + 2} "
                  f"C98 84 82 102 {CX} 102 C53 102 37 84 34 {CY + 2} Z", "#fff6ea", 2.5))
    eyes(d, CY - 2, gap=14, r=4.5)
    nose(d, CY + 20, INK, 5)
    cheeks(d, CY + 8, 24)


def panda(d):
    bust(d, "#7fc95a")
    d.add(circle(40, 38, 12, "#2a2f52"), circle(95, 38, 12, "#2a2f52"), circle(CX, CY, 34, shade_fill(d, "#ffffff")))
    for sx in (-1, 1):
        d.add(ellipse(CX + sx * 14, CY, 10, 13, "#2a2f52", 0, f'transform="rotate({sx * 25} {CX + sx * 14} {CY})"'))
        d.add(f'<circle cx="{CX + sx * 13}" cy="{CY - 1}" r="4.5" fill="#ffffff"/>'
              f'<circle cx="{CX + sx * 13}" cy="{CY}" r="2.6" fill="{INK}"/>')
    nose(d, CY + 12, INK, 6)
    smile(d, CY + 17, 7)
    cheeks(d, CY + 12, 24)


def lion(d):
    bust(d, "#a8653a")
    mane = shade_fill(d, "#c8641a")
    points = []
    for i in range(24):
        r = 46 if i % 2 == 0 else 36
        a = math.radians(i * 15)
        points.append(f"{CX + r * math.cos(a):.1f},{CY + r * math.sin(a):.1f}")
    d.add(f'<polygon points="{" ".join(points)}" fill="{mane}" stroke="{INK}" stroke-width="3" '
          f'stroke-linejoin="round"/>', circle(CX - 24, CY - 24, 8, "#ffc24a"), circle(CX + 24, CY - 24, 8, "#ffc24a"),
          circle(CX, CY, 29, shade_fill(d, "#ffc24a")))
    muzzle(d, "#fff0cc", CY + 12, 14, 10)
    eyes(d, CY - 2)
    nose(d, CY + 6, "#8a4a22", 6)
    whiskers(d, CY + 12)
    smile(d, CY + 14, 6)


def frog(d):
    bust(d, "#ffd23a")
    skin = shade_fill(d, "#5fd04a")
    d.add(circle(CX - 18, CY - 22, 14, skin), circle(CX + 18, CY - 22, 14, skin),
          outline(f"M30 {CY + 2} C30 {CY - 22} 50 {CY - 20} {CX} {CY - 20} C85 {CY - 20} 105 {CY - 22} 105 {CY + 2} "
                  f"C105 {CY + 30} 86 {CY + 36} {CX} {CY + 36} C49 {CY + 36} 30 {CY + 30} 30 {CY + 2} Z", skin))
    for sx in (-1, 1):
        d.add(circle(CX + sx * 18, CY - 22, 8, "#ffffff", 2.5), f'<circle cx="{CX + sx * 18}" cy="{CY - 21}" r="4.5" '
              f'fill="{INK}"/><circle cx="{CX + sx * 18 - 1.5}" cy="{CY - 23}" r="1.6" fill="#ffffff"/>')
    d.add(f'<path d="M{CX - 26} {CY + 10} Q{CX} {CY + 30} {CX + 26} {CY + 10}" fill="none" stroke="{INK}" '
          f'stroke-width="3.5" stroke-linecap="round"/>')
    cheeks(d, CY + 6, 30)


def penguin(d):
    bust(d, "#2a2f52")
    d.add(outline(f"M44 {S + 4} C50 118 58 112 {CX} 112 C77 112 85 118 91 {S + 4} Z", "#ffffff", 2.5))
    d.add(circle(CX, CY, 35, shade_fill(d, "#2a2f52")),
          outline(f"M{CX} {CY - 12} C{CX - 10} {CY - 28} {CX - 32} {CY - 18} {CX - 28} {CY + 4} C{CX - 26} "
                  f"{CY + 22} {CX - 12} {CY + 30} {CX} {CY + 30} C{CX + 12} {CY + 30} {CX + 26} {CY + 22} {CX + 28} "
                  f"{CY + 4} C{CX + 32} {CY - 18} {CX + 10} {CY - 28} {CX} {CY - 12} Z", "#ffffff", 2.5))
    eyes(d, CY - 2, gap=11, r=4.5)
    d.add(outline(f"M{CX - 9} {CY + 9} L{CX + 9} {CY + 9} L{CX} {CY + 19} Z", "#ff9a2d", 2.5))
    cheeks(d, CY + 10, 19)


def rabbit(d):
    bust(d, "#ff9fc4", "#ffffff")
    fur = shade_fill(d, "#f4f4fa")
    for sx in (-1, 1):
        d.add(ellipse(CX + sx * 15, 26, 10, 23, fur, 3, f'transform="rotate({sx * 12} {CX + sx * 15} 40)"'),
              ellipse(CX + sx * 15, 28, 5, 16, "#ffb0c0", 0, f'transform="rotate({sx * 12} {CX + sx * 15} 40)"'))
    d.add(circle(CX, CY + 4, 32, fur))
    eyes(d, CY + 2)
    nose(d, CY + 11, "#ff7a9a", 5)
    d.add(teeth(), f'<path d="M{CX - 8} {CY + 18} Q{CX - 4} {CY + 21} {CX} {CY + 17} Q{CX + 4} {CY + 21} '
          f'{CX + 8} {CY + 18}" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
    cheeks(d, CY + 13, 20)


def teeth():
    return (f'<rect x="{CX - 5}" y="{CY + 19}" width="10" height="9" rx="2" fill="#ffffff" stroke="{INK}" '
            f'stroke-width="2"/><path d="M{CX} {CY + 19} L{CX} {CY + 28}" stroke="{INK}" stroke-width="1.5"/>')


def wizard(d):
    bust(d, "#3b5bc4")
    d.add(circle(CX, CY + 6, 30, shade_fill(d, "#ffd9b8")))
    d.add(outline("M36 82 C36 116 56 124 67.5 126 C79 124 99 116 99 82 C90 90 78 86 67.5 90 C57 86 45 90 36 82 Z",
                  "#f4f4f4"))
    hat = shade_fill(d, "#5a3fd0")
    d.add(outline("M34 56 C40 36 54 6 88 4 C78 14 80 30 92 56 Z", hat),
          outline("M24 56 C40 48 95 48 111 56 C100 64 35 64 24 56 Z", hat))
    for x, y, s in ((60, 36, 5), (76, 22, 4), (72, 46, 3.5)):
        d.add(f'<path d="M{x} {y - s} L{x + s * 0.3} {y - s * 0.3} L{x + s} {y} L{x + s * 0.3} {y + s * 0.3} '
              f'L{x} {y + s} L{x - s * 0.3} {y + s * 0.3} L{x - s} {y} L{x - s * 0.3} {y - s * 0.3} Z" '
              f'fill="#ffd23a"/>')
    eyes(d, CY + 6, r=4.5, brows=-2)
    d.add(outline(f"M{CX - 15} {CY + 20} Q{CX} {CY + 12} {CX + 15} {CY + 20} Q{CX} {CY + 16} {CX - 15} {CY + 20} Z",
                  "#e8e8e8", 2.5))


def monster(d):
    bust(d, "#5a2fa8")
    fur = shade_fill(d, "#b06cf0")
    for sx in (-1, 1):
        d.add(outline(f"M{CX + sx * 20} 40 C{CX + sx * 26} 26 {CX + sx * 34} 18 {CX + sx * 40} 16 "
                      f"C{CX + sx * 38} 26 {CX + sx * 34} 36 {CX + sx * 30} 46 Z", "#fff3c8"))
    tufts = " ".join(f"{CX + (36 if i % 2 == 0 else 31) * math.cos(math.radians(i * 12)):.1f},"
                     f"{CY + 4 + (36 if i % 2 == 0 else 31) * math.sin(math.radians(i * 12)):.1f}" for i in range(30))
    d.add(f'<polygon points="{tufts}" fill="{fur}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
          circle(CX, CY - 2, 15, "#ffffff"), circle(CX + 1, CY - 1, 8, "#2fb061", 2),
          f'<circle cx="{CX + 1}" cy="{CY - 1}" r="4" fill="{INK}"/><circle cx="{CX - 2}" cy="{CY - 4}" r="2" '
          f'fill="#ffffff"/>',
          outline(f"M{CX - 20} {CY + 18} Q{CX} {CY + 36} {CX + 20} {CY + 18} Z", "#6a1f3a", 2.5))
    for x in (CX - 12, CX + 4):
        d.add(outline(f"M{x} {CY + 19} L{x + 8} {CY + 19} L{x + 4} {CY + 27} Z", "#ffffff", 2))


BEASTS = {11: ("#ffc0a0", cat), 12: ("#8fd0ff", dog), 13: ("#a8e890", fox), 14: ("#d4f0a0", panda),
          15: ("#ffd96a", lion), 16: ("#5fc8d8", frog), 17: ("#bfe6ff", penguin), 18: ("#d8c2ff", rabbit),
          19: ("#1f2a6a", wizard), 20: ("#ff8a5a", monster)}

if __name__ == "__main__":
    asset_script.main(outputs(BEASTS), inputs=["assets/scripts/avatars.py"])
