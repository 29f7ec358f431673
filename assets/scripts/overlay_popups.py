"""The screen dimmer, the toasts and the popups that the matches and lobbies share.

Popups are dark and carry yellow and white captions drawn by the game: the pictures keep the title band,
the text well and the button faces free of words.
"""

import asset_script

import _overlays as O
import _style as S

SHEET = "sheets/ImgData-4"
BUTTON_BLUE = "#2f6fe0"


def overlay():
    """Dims whatever lies under a popup; as tall as the tallest screen, darker towards the edges."""
    d = O.Drawing(768, 1750)
    vignette = d.uid("v")
    d.add(f'<rect width="768" height="1750" fill="#060a1e" opacity="0.66"/>'
          f'<rect width="768" height="1750" fill="url(#{vignette})"/>',
          f'<radialGradient id="{vignette}" cx="0.5" cy="0.5" r="0.75">'
          f'<stop offset="0.45" stop-color="#02040f" stop-opacity="0"/>'
          f'<stop offset="1" stop-color="#02040f" stop-opacity="0.35"/></radialGradient>')
    return d.svg()


def toast(d, rim=S.POPUP_EDGE):
    """A dark rounded band for one line or two of text (500 x 150 in the middle), lit a little more
    where the text sits."""
    O.popup(d, 6, 10, 628, 182, radius=44, lip=10)
    d.add(f'<ellipse cx="320" cy="92" rx="270" ry="70" fill="{d.radial("#5d72d8", "#5d72d8", 0.5, 0.5, 0.5, 0)}" '
          f'opacity="0.45"/><rect x="16" y="19" width="608" height="154" rx="36" fill="none" stroke="{rim}" '
          f'stroke-width="3" opacity="0.9"/>')


def half_overlay():
    d = O.Drawing(640, 200)
    toast(d)
    return d.svg()


def checkinternet():
    """The no-network notice: the toast with a warm rim and a crossed-out signal in its left margin."""
    d = O.Drawing(640, 200)
    toast(d, rim="#f26d5b")
    cx, cy = 50, 104
    arcs = "".join(f'<path d="M{cx - r} {cy - r * 0.15} A{r} {r} 0 0 1 {cx + r} {cy - r * 0.15}" fill="none" '
                   f'stroke="{{c}}" stroke-width="{{w}}" stroke-linecap="round"/>' for r in (8, 15, 22))
    d.add(f'<g transform="translate(0 4)">{arcs.format(c=S.INK, w=10)}{arcs.format(c="#ffffff", w=5)}'
          f'<circle cx="{cx}" cy="{cy + 4}" r="5.5" fill="#ffffff" stroke="{S.INK}" stroke-width="2.5"/></g>'
          f'<path d="M{cx - 20} {cy - 24} L{cx + 20} {cy + 16}" stroke="{S.INK}" stroke-width="11" '
          f'stroke-linecap="round"/><path d="M{cx - 20} {cy - 24} L{cx + 20} {cy + 16}" stroke="#f26d5b" '
          f'stroke-width="6" stroke-linecap="round"/>')
    return d.svg()


def popup_for_all():
    """600 x 340: a title band around +117 from the centre, a text well, room for two buttons at -90."""
    d = O.Drawing(600, 340)
    O.popup(d, 4, 4, 592, 332, radius=34, lip=12)
    O.band(d, 70, 18, 460, 70, "#4a63c8", radius=26)
    d.add(f'<rect x="76" y="24" width="448" height="58" rx="21" fill="none" stroke="{S.GOLD}" stroke-width="2.5" '
          f'opacity="0.8"/>')
    for x in (40, 560):
        O.gold_star(d, x, 53, 14)
    O.well(d, 26, 98, 548, 118, radius=20)
    return d.svg()


def popup_button():
    return S.button(180, 72, BUTTON_BLUE)


def rate_background():
    """490 x 440: the title band at the top, five stars to give, the prompt below them, two buttons."""
    d = O.Drawing(490, 440)
    O.popup(d, 4, 4, 482, 432, radius=36, lip=12)
    O.band(d, 24, 38, 442, 76, "#f26d5b", radius=28)
    for i, x in enumerate((105, 175, 245, 315, 385)):
        lift = [8, 0, -6, 0, 8][i]
        O.gold_star(d, x, 170 + lift, 31, turn=-90 + (i - 2) * 6)
    for x, y, r in ((52, 150, 9), (440, 140, 11), (70, 205, 6), (425, 200, 7)):
        d.add(f'<path d="{O.sparkle_path(x, y, r)}" fill="#fff6c2"/>')
    return d.svg()


def rate_button(colour):
    return S.button(178, 66, colour)


def board_shadow():
    """The soft dark plate under the four-seat board, a little wider than the board itself."""
    d = O.Drawing(790, 790)
    # Light from the top left: the plate falls a little to the lower right of the board.
    d.add(f'<rect x="34" y="38" width="734" height="734" rx="40" fill="#030818" opacity="0.55" '
          f'filter="{d.blur(11)}"/>')
    return d.svg()


asset_script.main({
    "files/overlay.png.svg": overlay,
    "files/shadowImg.png.svg": board_shadow,
    f"{SHEET}/half_overlay.png.svg": half_overlay,
    f"{SHEET}/checkinternet.png.svg": checkinternet,
    f"{SHEET}/popupForAll.png.svg": popup_for_all,
    f"{SHEET}/popupForAll_btn.png.svg": popup_button,
    "files/N_rate_bg.png.svg": rate_background,
    "files/N_rate_latter.png.svg": lambda: rate_button("#6f7fb8"),
    "files/N_rate_us.png.svg": lambda: rate_button(S.MODE_COLOURS["friends"]),
})
