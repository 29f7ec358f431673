"""Marks on the Ludo board: the star of the safe squares, the spark of the effects, the arrows of the
Arrow mode, the arrow and lock of the Quick mode, and the arrow that points at the dice.

Each points the way that the game's turns expect: the Arrow-mode arrow points down, its curved arrow
runs from right to left over the top, the Quick-mode arrow points up and the dice arrow left.
"""

import math

import asset_script

import _ludo as L
import _style as st

SHEET = "sheets/ImgData-2"
GOLD_FILL = ["#fff1a0", ("#ffd23a", 0.45), ("#f29d0c", 1)]


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    out = []
    for i in range(2 * points):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        out.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(out)


def safe_star():
    """The star on the start and safe squares (white: the start squares tint it); also a spark."""
    d = L.Drawing(36, 36)
    d.add(f'<polygon points="{star_points(18, 19, 16, 7.2)}" fill="{d.gradient(["#ffffff", "#e0e1e5"])}" '
          f'stroke="{L.EDGE}" stroke-width="1.8" stroke-linejoin="round" filter="{d.shadow(1, 1, 0.35)}"/>'
          f'<polygon points="{star_points(18, 19, 10, 4.5)}" fill="none" stroke="#ffffff" stroke-width="1.2" '
          f'stroke-linejoin="round" opacity="0.9"/>')
    return d.svg()


def spark():
    """A soft white twinkle for the effects, which tint it."""
    d = L.Drawing(32, 32)
    d.add(f'<circle cx="16" cy="16" r="15" fill="{d.radial(["#ffffff/0.85", ("#ffffff/0.3", 0.4), "#ffffff/0"])}"/>'
          f'<polygon points="{star_points(16, 16, 15, 2.6, 4)}" fill="#ffffff"/>')
    return d.svg()


def arrow_down():
    """Arrow mode: from square 4 on to square 5, across the corner."""
    d = L.Drawing(36, 48)
    gold = d.gradient(GOLD_FILL, 0, 0, 1, 1)
    shape = "M12 4 H24 V24 H33 L18 45 L3 24 H12 Z"
    d.add(f'<path d="{shape}" fill="{gold}" stroke="{L.INK}" stroke-width="2.6" stroke-linejoin="round" '
          f'filter="{d.shadow(1.5, 1.5, 0.4)}"/>'
          f'<path d="M15 8 V26" stroke="#ffffff" stroke-width="2.4" stroke-linecap="round" opacity="0.7"/>')
    return d.svg()


def arrow_round():
    """Arrow mode: the shortcut from a seat's square before its entry straight into its home column.
    The two squares lie below the picture's centre, 25 either side of it."""
    d = L.Drawing(76, 64)
    gold = d.gradient(GOLD_FILL, 0, 0, 1, 1)
    arc = "M60 48 C62 22 50 11 38 11 C25 11 16 20 16 36"
    head = "M5 34 H27 L16 53 Z"
    d.add(f'<g filter="{d.shadow(1.5, 1.5, 0.4)}">'
          f'<path d="{arc}" fill="none" stroke="{L.INK}" stroke-width="12.5" stroke-linecap="round"/>'
          f'<path d="{head}" fill="{L.INK}" stroke="{L.INK}" stroke-width="5" stroke-linejoin="round"/>'
          f'<path d="{arc}" fill="none" stroke="{gold}" stroke-width="7.5" stroke-linecap="round"/>'
          f'<path d="{head}" fill="{gold}" stroke="{gold}" stroke-width="0.5" stroke-linejoin="round"/></g>'
          f'<path d="M56 40 C57 25 49 16 38 15.5" fill="none" stroke="#ffffff" stroke-width="2" '
          f'stroke-linecap="round" opacity="0.7"/>')
    return d.svg()


def quick_arrow():
    """Quick mode: the way into the home column, on a seat's entry square (white: tinted by the game)."""
    d = L.Drawing(40, 40)
    fill = d.gradient(["#ffffff", "#d8d9dd"])
    for y in (23, 12):
        d.add(f'<path d="M8 {y + 9} L20 {y - 3} L32 {y + 9}" fill="none" stroke="{L.EDGE}" stroke-width="10" '
              f'stroke-linecap="round" stroke-linejoin="round"/>'
              f'<path d="M8 {y + 9} L20 {y - 3} L32 {y + 9}" fill="none" stroke="{fill}" stroke-width="5" '
              f'stroke-linecap="round" stroke-linejoin="round"/>')
    return d.svg()


def lock():
    """Quick mode: the home column stays locked until the seat's first capture."""
    d = L.Drawing(36, 42)
    d.add(f'<g filter="{d.shadow(1.5, 1.5, 0.4)}">'
          f'<path d="M10 20 V14 A8 8 0 0 1 26 14 V20" fill="none" stroke="{L.INK}" stroke-width="7.5"/>'
          f'<path d="M10 20 V14 A8 8 0 0 1 26 14 V20" fill="none" stroke="#c9d1e0" stroke-width="3.5"/>'
          f'<rect x="4" y="18" width="28" height="21" rx="5" fill="{d.gradient(GOLD_FILL)}" stroke="{L.INK}" '
          f'stroke-width="2.6"/></g>'
          f'<path d="M18 24.5 a3 3 0 0 1 1.6 5.5 l1 4.5 h-5.2 l1 -4.5 A3 3 0 0 1 18 24.5 Z" fill="{L.INK}"/>'
          f'<path d="M8 22 H28" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round" opacity="0.7"/>')
    return d.svg()


def dice_arrow():
    """The arrow that points at the dice of the player whose turn it is (drawn pointing left)."""
    d = L.Drawing(100, 72)
    fill = d.gradient(["#fff6b8", (st.GOLD, 0.45), (st.GOLD_DEEP, 1)])
    shape = "M8 36 L44 6 V22 H88 Q94 22 94 28 V44 Q94 50 88 50 H44 V66 Z"
    d.add(f'<path d="{shape}" fill="{fill}" stroke="{L.INK}" stroke-width="4" stroke-linejoin="round" '
          f'filter="{d.shadow(2.5, 3, 0.45)}"/>'
          f'<path d="M22 33 L41 17 M48 28 H86" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" '
          f'opacity="0.75"/>')
    return d.svg()


OUTPUTS = {
    f"{SHEET}/4p_board_obj_3.png.svg": safe_star,
    f"{SHEET}/4p_board_obj_5.png.svg": spark,
    f"{SHEET}/AMarrows.png.svg": arrow_down,
    f"{SHEET}/AMcir_arrow.png.svg": arrow_round,
    f"{SHEET}/quick_arw.png.svg": quick_arrow,
    f"{SHEET}/quick_block.png.svg": lock,
    f"{SHEET}/newarrow.png.svg": dice_arrow,
}

if __name__ == "__main__":
    asset_script.main(OUTPUTS)
