"""The hundred-square board of Snakes & Ladders and the board editor's own pieces of furniture.

The squares are one white tile that the game tints dark and light green; the board picture behind them is
the frame and the grout that shows between the tiles. Other drawings (the board choices) reuse both.
"""

import asset_script
from _snakes import square_centre
from _style import INK, TABLE_DEEP, panel, shade, soft_shadow, svg, vertical_gradient

BOARD = 768
TILE = 76
SQUARE_TINTS = ((30, 132, 73), (171, 235, 198))  # even and odd squares, as the game tints them
TRAY = "#3553b8"


def tinted(grey, tint):
    """What the game shows of a grey pixel under a tint: the two multiplied."""
    g = int(grey.lstrip("#")[:2], 16)
    return "#{:02x}{:02x}{:02x}".format(*(round(c * g / 255) for c in tint))


def tile(prefix, x, y, tint=(255, 255, 255)):
    """One square with its top left corner at (x, y): a bevelled tile, lit from the top left."""
    face = (f'<linearGradient id="{prefix}-f" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{tinted("#ffffff", tint)}"/>'
            f'<stop offset="1" stop-color="{tinted("#e2e2e2", tint)}"/></linearGradient>')
    body = (f'<rect x="{x + 2.5}" y="{y + 2.5}" width="{TILE - 5}" height="{TILE - 5}" rx="11" '
            f'fill="{tinted("#9a9a9a", tint)}"/>'
            f'<rect x="{x + 2.5}" y="{y + 2.5}" width="{TILE - 7.5}" height="{TILE - 7.5}" rx="10" '
            f'fill="url(#{prefix}-f)"/>'
            f'<path d="M{x + 7} {y + 58} V{y + 15} Q{x + 7} {y + 7} {x + 15} {y + 7} H{x + 58}" fill="none" '
            f'stroke="{tinted("#ffffff", tint)}" stroke-width="3" stroke-linecap="round" opacity="0.9"/>'
            f'<rect x="{x + 2.5}" y="{y + 2.5}" width="{TILE - 5}" height="{TILE - 5}" rx="11" fill="none" '
            f'stroke="{tinted("#7c7c7c", tint)}" stroke-width="1.6"/>')
    return face, body


def frame(prefix):
    """The board picture: a gold rim around dark grout, 768 units square, origin at its top left."""
    defs = (vertical_gradient(f"{prefix}-rim", "#ffe58a", "#c98a12") +
            f'<radialGradient id="{prefix}-well" cx="0.3" cy="0.25" r="0.95">'
            f'<stop offset="0" stop-color="#1d5a3c"/><stop offset="1" stop-color="#0b2c1e"/></radialGradient>'
            f'<filter id="{prefix}-in" x="0" y="0" width="1" height="1"><feGaussianBlur stdDeviation="6"/>'
            f'</filter>')
    body = (f'<rect x="0.5" y="0.5" width="{BOARD - 1}" height="{BOARD - 1}" rx="16" fill="url(#{prefix}-rim)" '
            f'stroke="{INK}" stroke-width="1"/>'
            f'<rect x="3" y="3" width="{BOARD - 6}" height="{BOARD - 6}" rx="13" fill="url(#{prefix}-well)"/>'
            f'<path d="M6 700 V20 Q6 6 20 6 H748" fill="none" stroke="#000000" stroke-width="10" '
            f'opacity="0.45" filter="url(#{prefix}-in)"/>')
    return defs, body


def squares(prefix, numbers=True):
    """All hundred tiles in the game's colours at their places on the board, each with its number."""
    defs, body = "", ""
    for n in range(100):
        cx, cy = square_centre(n)
        x, y = cx + BOARD / 2 - TILE / 2, BOARD / 2 - cy - TILE / 2
        d, b = tile(f"{prefix}{n % 2}", x, y, SQUARE_TINTS[n % 2])
        defs += d if n < 2 else ""
        body += b
        if numbers and n < 99:
            body += (f'<text x="{x + TILE / 2}" y="{y + TILE / 2 + 9}" text-anchor="middle" font-family="Dosis" '
                     f'font-weight="800" font-size="25" fill="#ffffff" stroke="{INK}" stroke-width="2.4" '
                     f'paint-order="stroke">{n + 1}</text>')
        elif numbers:  # the last square's word is the game's: a star marks the goal instead
            body += (f'<path transform="translate({x + TILE / 2} {y + TILE / 2 + 2}) scale(1.5)" '
                     f'd="M0 -14 L4 -4.5 L14 -4.3 L6.3 2 L8.8 12 L0 6.2 L-8.8 12 L-6.3 2 L-14 -4.3 L-4 -4.5 Z" '
                     f'fill="#fed73a" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>')
    return defs, body


def board_picture():
    defs, body = frame("b")
    return svg(BOARD, BOARD, body, defs)


def tile_picture():
    defs, body = tile("t", 0, 0)
    return svg(TILE, TILE, body, defs)


def tray():
    """The strip under the board on which the palette of pieces scrolls: a lit panel with a sunken track."""
    defs, body = panel("tray", 0, 0, 768, 140, TRAY, radius=26, lip=9)
    defs += (vertical_gradient("track", shade(TABLE_DEEP, 0.8), shade(TRAY, 0.78)) +
             '<filter id="inner" x="0" y="0" width="1" height="1"><feGaussianBlur stdDeviation="3"/></filter>'
             '<clipPath id="trackClip"><rect x="14" y="12" width="740" height="112" rx="18"/></clipPath>')
    body += ('<rect x="14" y="12" width="740" height="112" rx="18" fill="url(#track)"/>'
             '<g clip-path="url(#trackClip)"><path d="M14 40 V30 Q14 12 32 12 H754" fill="none" stroke="#000000" '
             'stroke-width="9" opacity="0.4" filter="url(#inner)"/></g>'
             '<rect x="14" y="12" width="740" height="112" rx="18" fill="none" stroke="#8fa6ff" '
             'stroke-width="1.5" opacity="0.5"/>')
    return svg(768, 140, body, defs)


def delete_parts(prefix):
    """The cross on a placed piece's start point that takes the piece off the board: (defs, body), 50 x 50."""
    defs = (f'<radialGradient id="{prefix}-red" cx="0.38" cy="0.32" r="0.75"><stop offset="0" stop-color="#ff8a7c"/>'
            f'<stop offset="0.6" stop-color="#e8262f"/><stop offset="1" stop-color="#a3101f"/></radialGradient>'
            + soft_shadow(f"{prefix}-sh", blur=2, dy=3))
    cross = "M17 17 L33 33 M33 17 L17 33"
    body = (f'<g filter="url(#{prefix}-sh)"><circle cx="25" cy="25" r="20" fill="#ffffff" stroke="{INK}" '
            f'stroke-width="2.5"/><circle cx="25" cy="25" r="16" fill="url(#{prefix}-red)"/>'
            f'<path d="{cross}" stroke="{INK}" stroke-width="7.5" stroke-linecap="round"/>'
            f'<path d="{cross}" stroke="#ffffff" stroke-width="4.5" stroke-linecap="round"/>'
            f'<ellipse cx="20" cy="15.5" rx="7" ry="3.5" fill="#ffffff" opacity="0.5"/></g>')
    return defs, body


def delete_button():
    defs, body = delete_parts("x")
    return svg(50, 50, body, defs)


def marker():
    """A target ring: the editor's invisible stand-in for a dragged piece's start and end points."""
    body = (f'<circle cx="30" cy="30" r="22" fill="none" stroke="{INK}" stroke-width="7"/>'
            f'<circle cx="30" cy="30" r="22" fill="none" stroke="#ffffff" stroke-width="4"/>'
            f'<path d="M30 2 V18 M30 42 V58 M2 30 H18 M42 30 H58" stroke="{INK}" stroke-width="6" '
            f'stroke-linecap="round"/><path d="M30 2 V18 M30 42 V58 M2 30 H18 M42 30 H58" stroke="#ffffff" '
            f'stroke-width="3" stroke-linecap="round"/><circle cx="30" cy="30" r="4" fill="#ffffff" '
            f'stroke="{INK}" stroke-width="2"/>')
    return svg(60, 60, body)


OUTPUTS = {
    "files/board_bg.png.svg": board_picture,
    "files/panel2.png.svg": tray,
    "sheets/ImgData-3/snakeGamePathBlock.png.svg": tile_picture,
    "sheets/ImgData-3/btn_close_.png.svg": delete_button,
    "sheets/ImgData-3/CloseNormal.png.svg": marker,
}

if __name__ == "__main__":
    asset_script.main(OUTPUTS)
