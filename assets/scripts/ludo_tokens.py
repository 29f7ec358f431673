"""The Ludo tokens in the twelve colours, small for the board and big for the podium, and the tile on
which the lobby offers a colour.

A token is a pawn: ball head, flared body, round foot. A dark edge and a white rim set it off from a
square of its own colour; the light comes from the top left. At scale 0.7 it fills a 4-seat square.
"""

import asset_script

import _ludo as L
import _style as st

SHEET = "sheets/ImgData-2"
BASE = 70  # the drawing's own size; the big tokens are the same drawing scaled up
BIG = 180


def pawn(d, rgb, scale=1.0):
    """A pawn in a BASE x BASE box at the origin of the drawing, scaled by scale."""
    base = L.hex_colour(rgb)
    light, deep = st.shade(base, 1.5), st.shade(base, 0.6)
    body = d.radial([(light, 0), (base, 0.55), (deep, 1)], 0.35, 0.25, 0.9)
    foot = d.radial([(light, 0), (base, 0.45), (deep, 1)], 0.4, 0.2, 0.8)
    shapes = [
        f'<ellipse cx="35" cy="56" rx="23.5" ry="8" fill="{foot}"/>',
        '<path d="M13.5 55.5 C15 46 25 41 28.6 35.5 L41.4 35.5 C45 41 55 46 56.5 55.5 '
        f'C50 59.5 20 59.5 13.5 55.5 Z" fill="{body}"/>',
        f'<circle cx="35" cy="22.5" r="14" fill="{body}"/>',
    ]
    outline = "".join(s.replace(f'fill="{foot}"', f'fill="{L.INK}"').replace(f'fill="{body}"', f'fill="{L.INK}"')
                      for s in shapes)
    d.add(f'<g transform="scale({scale})">'
          f'<ellipse cx="35" cy="62" rx="25" ry="6" fill="{L.INK}" opacity="0.35" filter="{d.blur(1.6)}"/>'
          f'<g stroke="{L.INK}" stroke-width="8" stroke-linejoin="round">{outline}</g>'
          f'<g stroke="#ffffff" stroke-width="4.2" stroke-linejoin="round">{"".join(shapes)}</g>'
          # Gloss: a spot on the head and a soft streak down the body's lit side.
          f'<ellipse cx="30" cy="17" rx="5.5" ry="3.6" fill="#ffffff" opacity="0.8" transform="rotate(-35 30 17)"/>'
          f'<path d="M24 51 C25 45 29 42 31 38.5" fill="none" stroke="#ffffff" stroke-width="2.6" '
          f'stroke-linecap="round" opacity="0.5"/></g>')


def token(rgb, size=BASE):
    d = L.Drawing(size, size)
    pawn(d, rgb, size / BASE)
    return d.svg()


def colour_tile():
    """100 x 150: the tile of one colour in the lobby's list; the game tints it gold, or leaves the
    chosen one white, and stands the colour's token on its dish."""
    d = L.Drawing(100, 150)
    d.add(f'<g filter="{d.shadow(3, 3, 0.35)}">'
          f'<rect x="5" y="12" width="90" height="133" rx="24" fill="#8f9299" stroke="{L.EDGE}" stroke-width="3"/>'
          f'<rect x="5" y="5" width="90" height="132" rx="24" fill="{d.gradient(["#ffffff", "#dadbdf"])}" '
          f'stroke="{L.EDGE}" stroke-width="3"/></g>'
          f'<rect x="18" y="10" width="64" height="22" rx="11" fill="{d.gradient(["#ffffff/0.9", "#ffffff/0"])}"/>'
          f'<ellipse cx="50" cy="95" rx="36" ry="13" fill="{d.radial(["#a7aab1", "#cdcfd4"], 0.5, 0.35, 0.6)}" '
          f'stroke="#7d8089" stroke-width="2"/>'
          f'<ellipse cx="50" cy="99" rx="32" ry="8" fill="none" stroke="#ffffff" stroke-width="1.6" opacity="0.7"/>')
    return d.svg()


OUTPUTS = {}
for number, (name, bright, _) in enumerate(L.COLOURS):
    OUTPUTS[f"{SHEET}/c_{name}.png.svg"] = lambda rgb=bright: token(rgb)
    OUTPUTS[f"{SHEET}/big_c_{number}.png.svg"] = lambda rgb=bright: token(rgb, BIG)
OUTPUTS[f"{SHEET}/pcoin.png.svg"] = colour_tile

if __name__ == "__main__":
    asset_script.main(OUTPUTS)
