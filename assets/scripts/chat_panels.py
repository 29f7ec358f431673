"""The in-match chat: the chat and emoji buttons, the typed-chat bar (text box, send, close), the history
rows, and the emoji panel with its phrase buttons.

Texts, phrases and names are labels drawn by the game; these pictures are their grounds.
"""

import asset_script

import _overlays as O
import _style as S

SHEET = "sheets/ImgData-4"
PHRASE_BLUE = "#3b63c9"


def chat_button():
    """The small chat and emoji buttons: a speech bubble with its tail at the lower left."""
    d = O.Drawing(96, 48)
    colour = S.MODE_COLOURS["local"]
    face = d.gradient(S.shade(colour, 1.25), S.shade(colour, 0.85))
    shape = "M18 3 H78 Q93 3 93 17 V25 Q93 39 78 39 H26 L12 46 L15 38 Q3 35 3 22 V17 Q3 3 18 3 Z"
    d.add(f'<g filter="{d.shadow(2, 2)}"><path d="{shape}" fill="{S.shade(colour, 0.6)}" stroke="{S.INK}" '
          f'stroke-width="3" transform="translate(0 2)"/><path d="{shape}" fill="{face}" stroke="{S.INK}" '
          f'stroke-width="3" stroke-linejoin="round"/></g>'
          f'<rect x="14" y="7" width="68" height="9" rx="4.5" fill="#ffffff" opacity="0.4"/>')
    return d.svg()


def text_box():
    """The typed-chat box: a dark field with a bright rim. Its corners fit in the outer thirds, so it also
    stretches as a nine-slice."""
    d = O.Drawing(600, 86)
    O.well(d, 3, 3, 594, 80, radius=26, fill="#0d1330", opacity=0.95)
    d.add(f'<rect x="3" y="3" width="594" height="80" rx="26" fill="none" stroke="{S.POPUP_EDGE}" '
          f'stroke-width="4"/><path d="M30 78 H570" stroke="#ffffff" stroke-width="2" opacity="0.18"/>')
    return d.svg()


def close_button():
    d = O.Drawing(72, 72)
    O.round_button(d, 36, 34, 31, S.MODE_COLOURS["online"], lip=4)
    O.glyph(d, "M24 22 L48 46 M48 22 L24 46", fill="none", width=14, dy=2)
    d.add('<path d="M24 22 L48 46 M48 22 L24 46" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>')
    return d.svg()


def send_button():
    """Send: a paper dart on a green button."""
    d = O.Drawing(76, 76)
    O.round_button(d, 38, 36, 33, S.MODE_COLOURS["friends"], lip=4)
    O.glyph(d, "M17 36 L58 18 L47 56 L37 42 Z", width=3.5, dy=2)
    d.add(f'<path d="M58 18 L37 42 L36 52 L42 45" fill="#d8e2f2" stroke="{S.INK}" stroke-width="3" '
          f'stroke-linejoin="round"/>')
    return d.svg()


def history_row(colour, tail_left):
    """A history row, 600 x 92: a bubble whose tail points to the side the message came from."""
    d = O.Drawing(600, 92)
    x0, x1, top, bottom = 10, 590, 4, 80
    r = 24
    if tail_left:
        left = f"H{x0 + 34} L{x0 - 6} {bottom + 8} L{x0} {bottom - 16} V{top + r}"
        right = f"V{bottom - r} Q{x1} {bottom} {x1 - r} {bottom}"
    else:
        left = f"H{x0 + r} Q{x0} {bottom} {x0} {bottom - r} V{top + r}"
        right = f"V{bottom - 16} L{x1 + 6} {bottom + 8} L{x1 - 34} {bottom}"
    shape = f"M{x0 + r} {top} H{x1 - r} Q{x1} {top} {x1} {top + r} {right} {left} Q{x0} {top} {x0 + r} {top} Z"
    face = d.gradient(S.shade(colour, 1.1), colour)
    d.add(f'<g filter="{d.shadow(3, 3)}"><path d="{shape}" fill="{O.mul(colour, 0.78)}" stroke="{S.INK}" '
          f'stroke-width="3" transform="translate(0 4)"/><path d="{shape}" fill="{face}" stroke="{S.INK}" '
          f'stroke-width="3" stroke-linejoin="round"/></g>'
          f'<rect x="{x0 + 22}" y="{top + 6}" width="{x1 - x0 - 44}" height="12" rx="6" fill="#ffffff" '
          f'opacity="0.6"/>')
    return d.svg()


def phrase_button():
    return S.button(310, 60, PHRASE_BLUE)


def emoji_box():
    """640 x 540: a strip for the six dice faces on top; the phrase list at the left, the emoji grid at
    the right, each in a well."""
    d = O.Drawing(640, 540)
    O.popup(d, 2, 2, 636, 536, radius=34, lip=12)
    O.well(d, 30, 16, 580, 74, radius=24)
    O.well(d, 18, 100, 370, 418, radius=22)
    O.well(d, 398, 100, 224, 418, radius=22)
    return d.svg()


asset_script.main({
    f"{SHEET}/chatImg.png.svg": chat_button,
    f"{SHEET}/chatBox.png.svg": text_box,
    f"{SHEET}/chatClose.png.svg": close_button,
    f"{SHEET}/sendBtn.png.svg": send_button,
    f"{SHEET}/sendBg.png.svg": lambda: history_row("#d9f5c8", True),
    f"{SHEET}/reciveBg.png.svg": lambda: history_row("#e3edff", False),
    f"{SHEET}/emojitextBox2.png.svg": phrase_button,
    "files/emojibox.png.svg": emoji_box,
})
